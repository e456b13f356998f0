/*
 * Puts down the player's chosen dog in two stages: OnEnable() stores the saved number in
 * selectedDog, and PutDogDown() checks it against Mydogs after the delay before creating the copy.
 */
#include "game/minigames/activities/eating_scene.h"

#include "engine/anim/animator.h"
#include "engine/core/log.h"
#include "engine/core/world.h"
#include "engine/prefs/prefs.h"
#include "game/core/pref_keys.h"

namespace tabby::game {

void eating_scene::CheckRules(ContentRules& r) const {
    r.NotEmpty(Mydogs.size(), "Mydogs");
    r.Require(bool(SpawningPosition), "SpawningPosition");
}

void eating_scene::Awake() { LogContentRules(*this); }

void eating_scene::OnEnable() {
    // Without a saved choice, template 0 is used.
    selectedDog = Prefs::GetInt(PrefKeys::SelectedDog, 0);
    StartRoutine(PutDogDown());
}

Routine eating_scene::PutDogDown() {
    co_await WaitSeconds(0.2);
    // The saved number may not fit the authored list: with three templates only 0 to 2 pass, and
    // an empty slot is refused too.
    if (selectedDog < 0 || selectedDog >= int(Mydogs.size()) || !Mydogs[size_t(selectedDog)]) {
        LogError("eating_scene on '" + gameObject()->name() + "': no dog template number " +
                 std::to_string(selectedDog));
        co_return;
    }
    if (!SpawningPosition) co_return;
    GameObject* dog = Instantiate(Mydogs[size_t(selectedDog)].get(), SpawningPosition->position(),
                                  SpawningPosition->rotation(), transform());
    if (!dog) co_return;
    Mydog = Ref<GameObject>(dog);
    // The pose is written again once the copy has its parent, so the dog ends up at the spawning
    // point's own position and rotation.
    dog->transform()->setPosition(SpawningPosition->position());
    dog->transform()->setRotation(SpawningPosition->rotation());
    if (auto* a = dog->GetComponentInChildren<Animator>()) a->SetBool("Eating", true);
}

}  // namespace tabby::game

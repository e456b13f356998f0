/*
 * Turns a trigger contact into task progress and coins. OnTriggerEnter finds the ObjectType, and
 * Pickup marks it, counts the task, shows the pop-up and then pays. The stored coins are read on
 * enable; after that the running totals live in this component and ShowTotals copies them to the
 * controller's texts.
 */
#include "game/level/collision_handler.h"

#include "engine/audio/audio_source.h"
#include "engine/core/world.h"
#include "engine/physics/collider.h"
#include "engine/prefs/prefs.h"
#include "game/core/coin_math.h"
#include "game/core/pref_keys.h"
#include "game/level/gameplay_script_handler.h"
#include "game/level/level_model_destruction.h"
#include "game/level/object_type.h"

namespace tabby::game {

void CollisionHandler::OnEnable() {
    // Enabling again starts the level's count from 0 and rereads the stored total.
    levelCoins = 0;
    totalCoins = Prefs::GetInt(PrefKeys::Coins, PrefKeys::CoinsDefault);
    ShowTotals();
}

// The player wakes before the gameplay controller in the scene; the first frame shows the
// starting totals once the controller is there.
void CollisionHandler::Start() { ShowTotals(); }

void CollisionHandler::ShowTotals() {
    if (auto* c = Gameplay_Script_Handler::gsh.get()) {
        if (c->Total_Coins) c->Total_Coins->text = std::to_string(totalCoins);
        if (c->Level_Coins) c->Level_Coins->text = std::to_string(levelCoins);
    }
}

void CollisionHandler::OnTriggerEnter(Collider* other) {
    if (!other) return;
    if (auto* hit = other->gameObject()->GetComponent<ObjectType>()) Pickup(hit);
}

void CollisionHandler::Pickup(ObjectType* hit) {
    if (!hit || hit->isTriggered) return;
    // Set before any other effect, so a second contact with the same object counts neither the
    // task nor the coins.
    hit->isTriggered = true;
    auto* def = Level_Model_Destruction::instance.get();
    if (def) {
        def->ExecuteTask(hit->task_Type);
        // The pop-up is for the level's first three task kinds only.
        const size_t shown = def->Tasks.size() < 3 ? def->Tasks.size() : 3;
        // With five tasks, only entries 0 to 2 are compared: a kind found only at index 3 has been
        // passed to ExecuteTask above but shows no pop-up. The break keeps a kind listed twice
        // from showing it twice.
        for (size_t i = 0; i < shown; ++i)
            if (int(def->Tasks[i].taskType) == hit->task_Type) {
                if (auto* c = Gameplay_Script_Handler::gsh.get()) c->Show_Slogn();
                break;
            }
    }
    // An object without a reward has counted for its task by now, but it plays no sound and keeps
    // its collider.
    if (hit->Reward <= 0) return;
    levelCoins = SaturatingAdd(levelCoins, hit->Reward);
    totalCoins = SaturatingAdd(totalCoins, hit->Reward);
    if (Coin_Anim) Instantiate(Coin_Anim.get(), Coin_Panel ? Coin_Panel->transform() : nullptr);
    ShowTotals();
    GameObject* hitObject = hit->gameObject();
    if (auto* sound = hitObject->GetComponent<AudioSource>()) sound->Play();
    if (auto* col = hitObject->GetComponent<Collider>()) col->setEnabled(false);
    // The delayed call holds a Ref because the object may be destroyed during the half second; it
    // then does nothing.
    Ref<GameObject> target(hitObject);
    Invoke(
        [target] {
            if (target && target->transform()->childCount() > 0)
                target->transform()->GetChild(0)->gameObject()->SetActive(false);
        },
        0.5, /*realTime=*/true);
}

}  // namespace tabby::game

/*
 * Runs one story step when the player enters the volume: the entry switches the trigger off and
 * starts `RunStep`, which does the rest over time. Steps form a chain because each can switch on
 * the next trigger, and a finished step turns its own object off.
 */
#include "game/level/object_handler.h"

#include "engine/physics/box_collider.h"
#include "engine/physics/rigidbody.h"
#include "game/level/gameplay_script_handler.h"
#include "game/level/level_model.h"
#include "game/level/player_contact.h"
#include "game/level/switch_objects.h"

namespace tabby::game {

namespace {
void StopPhysicsOf(GameObject* go) {
    if (auto* rb = go ? go->GetComponent<Rigidbody>() : nullptr) rb->SetKinematic(true);
}
}  // namespace

void object_handler::CheckRules(ContentRules& r) const {
    r.NotNegative(wait1, "wait1");
    r.NotNegative(wait2, "wait2");
    r.NotNegative(wait3, "wait3");
}

void object_handler::Awake() { LogContentRules(*this); }

void object_handler::OnTriggerEnter(Collider* other) {
    if (!IsPlayerContact(other)) return;
    GameObject* who = other->gameObject();
    if (who->name() == "Car" || who->name() == "bus") StopPhysicsOf(who);
    if (isLevel1) StopPhysicsOf(object_on.get());
    if (transform()->childCount() > 0) transform()->GetChild(0)->gameObject()->SetActive(false);
    // Off before the routine starts, so that another contact during the waits does not start the
    // step a second time.
    if (auto* box = GetComponent<BoxCollider>()) box->setEnabled(false);
    StartRoutine(RunStep());
}

Routine object_handler::RunStep() {
    // The waits follow one another in the order 3, 1, 2: with `wait3` = 1, `wait1` = 2 and `wait2`
    // = 4 the cutscene shows at 1 s, the next trigger at 3 s, and the step counts at 7 s.
    co_await WaitSeconds(wait3);
    SetActiveIfSet(cut_scene, true);
    SetActiveIfSet(object_off, false);
    SetActiveIfSet(audiosource, true);
    co_await WaitSeconds(wait1);
    SetActiveIfSet(object_on, true);
    SetActiveIfSet(footprints_on, true);
    SetActiveIfSet(footprints_off, false);
    SetActiveIfSet(next_trigger, true);
    co_await WaitSeconds(wait2);
    SetActiveIfSet(cut_scene, false);
    if (isFinal) {
        if (auto* c = Gameplay_Script_Handler::gsh.get()) c->level_complete_dailoug(1);
    } else if (auto* story = level_model::instance.get()) {
        story->ShowTask();
    }
    gameObject()->SetActive(false);
}

}  // namespace tabby::game

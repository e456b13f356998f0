/*
 * Runs the door's animator for a fixed time from a routine started by the player's entry.
 */
#include "game/world/components/automatic_door_open.h"

#include "engine/anim/animator.h"
#include "engine/core/game_object.h"
#include "game/world/components/internal/contacts.h"

namespace tabby::game {

void AutomaticDoorOpen::OnTriggerEnter(Collider* other) {
    if (!IsPlayer(other)) return;
    StartRoutine(Swing());
}

Routine AutomaticDoorOpen::Swing() {
    if (auto* a = gameObject()->GetComponent<Animator>()) a->setEnabled(true);
    co_await WaitSeconds(kSwingSeconds);
    // Looked up afresh, so no pointer is held across the wait.
    if (auto* a = gameObject()->GetComponent<Animator>()) a->setEnabled(false);
}

}  // namespace tabby::game

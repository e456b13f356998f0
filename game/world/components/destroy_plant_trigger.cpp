/*
 * Starts a timed routine on entry that switches off the box collider.
 */
#include "game/world/components/destroy_plant_trigger.h"

#include "engine/core/game_object.h"
#include "engine/physics/box_collider.h"

namespace tabby::game {

void DestroyPlantTrigger::OnTriggerEnter(Collider* other) {
    // There is no player test here, so any collider sets it off.
    if (other) StartRoutine(Settle());
}

Routine DestroyPlantTrigger::Settle() {
    co_await WaitSeconds(2);
    if (auto* box = gameObject()->GetComponent<BoxCollider>()) box->setEnabled(false);
    co_await WaitSeconds(0.2);
}

}  // namespace tabby::game

/*
 * Opens the panel at once and leaves the timed clean-up to a routine.
 */
#include "game/world/components/atmtrigger.h"

#include "engine/physics/box_collider.h"
#include "game/world/components/internal/contacts.h"

namespace tabby::game {

void Atmtrigger::OnTriggerEnter(Collider* other) {
    if (!IsPlayer(other)) return;
    if (atmpanel) atmpanel->SetActive(true);
    StartRoutine(Wrap());
}

Routine Atmtrigger::Wrap() {
    co_await WaitSeconds(0.5);
    // Turning off the collider instead of the object keeps this routine alive to hide the stars
    // later.
    if (auto* box = gameObject()->GetComponent<BoxCollider>()) box->setEnabled(false);
    if (arrow) arrow->SetActive(false);
    co_await WaitSeconds(6);
    if (stars) stars->SetActive(false);
}

}  // namespace tabby::game

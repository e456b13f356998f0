/*
 * Switches the button's whole object on and off from trigger contacts. An empty grab is reported
 * on waking, and both handlers then do nothing.
 */
#include "game/level/activate_pick_up_button.h"

#include "engine/core/game_object.h"
#include "engine/physics/collider.h"

namespace tabby::game {

void ActivatePickUpButton::Awake() { LogContentRules(*this); }

void ActivatePickUpButton::OnTriggerEnter(Collider* other) {
    if (other && other->CompareTag("PickUp") && grab) grab->gameObject()->SetActive(true);
}

void ActivatePickUpButton::OnTriggerExit(Collider* other) {
    if (other && grab) grab->gameObject()->SetActive(false);
}

}  // namespace tabby::game

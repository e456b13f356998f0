/*
 * Sets `isIn` on the player's entry and clears it on exit; other colliders leave it unchanged.
 */
#include "game/level/stay_trigger.h"

#include "game/level/player_contact.h"

namespace tabby::game {

void stay_trigger::OnTriggerEnter(Collider* other) {
    if (IsPlayerContact(other)) isIn = true;
}

void stay_trigger::OnTriggerExit(Collider* other) {
    if (IsPlayerContact(other)) isIn = false;
}

}  // namespace tabby::game

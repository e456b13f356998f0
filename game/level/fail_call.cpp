/*
 * Passes a player contact on as a level failure, if a gameplay controller exists.
 */
#include "game/level/fail_call.h"

#include "game/level/gameplay_script_handler.h"
#include "game/level/player_contact.h"
#include "game/level/switch_objects.h"

namespace tabby::game {

void fail_call::OnTriggerEnter(Collider* other) {
    if (!IsPlayerContact(other)) return;
    SetActiveIfSet(lose, true);
    // The controller ignores the 2 and fails the level without delay.
    if (auto* c = Gameplay_Script_Handler::gsh.get()) c->level_fail_dailoug(2);
}

}  // namespace tabby::game

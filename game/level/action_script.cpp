/*
 * Funnels trigger contacts and direct calls into one action list, and publishes the enabled script
 * through a shared static reference.
 */
#include "game/level/action_script.h"

#include "game/level/player_contact.h"

namespace tabby::game {

void action_Script::CallOtherFunctions() { OtherFunctions.Invoke(); }

void action_Script::Perform_action() { OtherFunctions.Invoke(); }

void action_Script::OnEnable() { _instance = Ref<action_Script>(this); }

void action_Script::OnDisable() {
    // If A and then B were enabled, disabling A must leave B in the slot.
    if (_instance.get() == this) _instance = nullptr;
}

void action_Script::OnTriggerEnter(Collider* other) {
    if (IsPlayerContact(other)) OtherFunctions.Invoke();
}

}  // namespace tabby::game

#include "game/level/action_script.h"

#include "engine/physics/collider.h"

namespace tabby::game {

void action_Script::CallOtherFunctions() { OtherFunctions.Invoke(); }

void action_Script::Perform_action() { OtherFunctions.Invoke(); }

void action_Script::OnTriggerEnter(Collider* other) {
    if (other && other->CompareTag("Player")) OtherFunctions.Invoke();
}

}  // namespace tabby::game

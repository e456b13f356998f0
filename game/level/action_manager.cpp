/*
 * Looks the active script up at press time, so no reference is kept here.
 */
#include "game/level/action_manager.h"

#include "game/level/action_script.h"

namespace tabby::game {

void Action_manager::Button_action_clicked() {
    if (auto* a = action_Script::_instance.get()) a->Perform_action();
}

}  // namespace tabby::game

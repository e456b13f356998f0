#include "game/minigames/quiz/key_hole_manager.h"

#include "game/level/gameplay_script_handler.h"
#include "game/minigames/quiz/quiz_common.h"

namespace tabby::game {

void key_hole_manager::check_hole(bool match) {
    // A second choice (pressed before the result shows) would pay a completion on a failed
    // level or fail a won one.
    if (decided_) return;
    decided_ = true;
    auto* controller = Gameplay_Script_Handler::gsh.get();
    if (match) {
        SetShown(tick, true);
        if (controller) controller->level_complete_dailoug(2);
    } else {
        SetShown(cross, true);
        if (controller) controller->level_fail_dailoug(2);
    }
}

}  // namespace tabby::game

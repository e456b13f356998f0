/*
 * Runs the closing steps of a minigame as one timed routine, testing the dialog and the controller
 * only when each is needed.
 */
#include "game/minigames/minigame_end.h"

#include "engine/core/clock.h"
#include "game/level/gameplay_script_handler.h"

namespace tabby::game {

Routine ShowMinigameEnd(Ref<GameObject> completed) {
    co_await WaitSeconds(1);
    if (completed) completed->SetActive(true);
    co_await WaitSeconds(1);
    // Comes after both waits: at this scale one second of game time lasts about 1000 real seconds.
    Time::setTimeScale(0.001f);
    if (Gameplay_Script_Handler::gsh) Gameplay_Script_Handler::gsh->showAds();
}

}  // namespace tabby::game

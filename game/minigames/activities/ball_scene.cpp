/*
 * Switches the three shots in one coroutine started on activation, so the third shot appears 3.2 s
 * after it.
 */
#include "game/minigames/activities/ball_scene.h"

#include "game/level/switch_objects.h"

namespace tabby::game {

void ball_scene::OnEnable() { StartRoutine(Shots()); }

Routine ball_scene::Shots() {
    co_await WaitSeconds(2);
    SetActiveIfSet(scene1, false);
    SetActiveIfSet(scene2, true);
    co_await WaitSeconds(1.2);
    SetActiveIfSet(scene2, false);
    SetActiveIfSet(scene3, true);
}

}  // namespace tabby::game

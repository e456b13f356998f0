/*
 * CheckRules states what the content must supply, while cutScene makes the timed switches one
 * after another. OnEnable starts the routine whatever the rules find.
 */
#include "game/world/cutscenes/cut_scene_for_first.h"

#include "game/level/switch_objects.h"

namespace tabby::game {

void CutSceneForFirst::CheckRules(ContentRules& r) const {
    // kitty has no rule here, so a scene may leave it out.
    r.Require(bool(scene1), "scene1");
    r.Require(bool(sceen2), "sceen2");
    r.NotNegative(delay1, "delay1");
    r.NotNegative(delay2, "delay2");
}

void CutSceneForFirst::Awake() { LogContentRules(*this); }

void CutSceneForFirst::OnEnable() { StartRoutine(cutScene()); }

Routine CutSceneForFirst::cutScene() {
    co_await WaitSeconds(delay1);
    SetActiveIfSet(scene1, false);
    SetActiveIfSet(sceen2, true);
    co_await WaitSeconds(0.5);
    SetActiveIfSet(kitty, true);
    // The waits add up: delay1 3 and delay2 4 end the second shot at 7.5 s.
    co_await WaitSeconds(delay2);
    SetActiveIfSet(sceen2, false);
}

}  // namespace tabby::game

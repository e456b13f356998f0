/*
 * Builds one sequence over the path points on each activation. CollectProblems rejects an empty
 * list and unset points, so the loop can use each pointer without a test.
 */
#include "game/ui/path_tweener.h"

#include "engine/core/game_object.h"
#include "engine/tween/tweens.h"

namespace tabby::game::ui {

Problems PathTweener::CollectProblems() const {
    Problems p;
    RequirePositive(tweenDuration, "tweenDuration", p);
    if (pathTransforms.empty()) p.push_back("pathTransforms is empty: there is no path to follow");
    for (size_t i = 0; i < pathTransforms.size(); ++i)
        if (!pathTransforms[i]) p.push_back("pathTransforms[" + std::to_string(i) + "] is not set");
    return p;
}

void PathTweener::OnEnable() {
    if (!UsableOrReport(*this, CollectProblems(), reported_)) return;
    tweens_.KillAll();
    Transform* t = transform();
    Sequence path = NewSequence();
    for (size_t i = 0; i < pathTransforms.size(); ++i) {
        const Transform* point = pathTransforms[i].get();
        // With tweenDuration 2, points 0, 1 and 2 get delays of 0, 2 and 4 s, on the move and on
        // the turn alike.
        const float shift = tweenDuration * float(i);
        path.Append(TweenMove(t, point->position(), tweenDuration).SetDelay(shift));
        path.Append(TweenRotate(t, point->eulerAngles(), tweenDuration, RotateMode::Fast).SetDelay(shift));
    }
    tweens_.Keep(path);
}

}  // namespace tabby::game::ui

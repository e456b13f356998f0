/*
 * Checks the settings on activation, stops the tweens of the last one, then places the object at
 * its start values and tweens it to the end values.
 */
#include "game/ui/tween_manager_3d.h"

#include "engine/core/game_object.h"
#include "engine/tween/tweens.h"
#include "game/ui/internal/ease_check.h"

namespace tabby::game::ui {

Problems TweenManager3D::CollectProblems() const {
    Problems p;
    if (isPosition || isScale) RequirePositive(duration, "duration", p);
    RequireKnownEase(ease, "ease", p);
    return p;
}

void TweenManager3D::OnEnable() {
    if (!UsableOrReport(*this, CollectProblems(), reported_)) return;
    tweens_.KillAll();
    Transform* t = transform();
    if (isPosition) {
        const Vec3 was = t->localPosition();
        t->setLocalPosition({isX ? startX : was.x, isY ? startY : was.y, isZ ? startZ : endZ});
        // Read again after the placement, so an axis that is off stands still. From (3, 1, 5) with
        // only y on, startY 0, endY 2 and endZ 4, the object is placed at (3, 0, 4) and moves to
        // (3, 2, 4); the old z would make it drift back to 5.
        const Vec3 now = t->localPosition();
        Tween move = TweenLocalMove(t, {isX ? endX : now.x, isY ? endY : now.y, isZ ? endZ : now.z}, duration);
        move.SetEase(ease).SetLoops(isPosLoop ? -1 : 1);
        tweens_.Keep(move);
    }
    if (isScale) {
        t->setLocalScale(Vec3(startScale));
        Tween scale = TweenScale(t, endscale, duration);
        scale.SetLoops(isScaleLoop ? -1 : 1);
        tweens_.Keep(scale);
    }
}

}  // namespace tabby::game::ui

/*
 * Writes the start scale at once and returns the tween to the end scale.
 */
#include "game/ui/scale_tween.h"

#include "engine/core/transform.h"
#include "engine/tween/tweens.h"
#include "engine/ui/rect_transform.h"

namespace tabby::game::ui {

Tween ScaleTween::Begin(RectTransform* rt) {
    Transform* t = rt->transform();
    // An axis that is off keeps its scale: with only isX, 0 to 1, and y at 2, (0, 2, 0) goes to
    // (1, 2, 0).
    const Vec3 now = t->localScale();
    t->setLocalScale({isX ? startX : now.x, isY ? startY : now.y, 0});
    return TweenScale(t, Vec3{isX ? endX : now.x, isY ? endY : now.y, 0}, duration);
}

}  // namespace tabby::game::ui

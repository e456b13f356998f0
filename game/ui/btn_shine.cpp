/*
 * Places the strip at its start and returns the tween; a switched-off axis starts and ends at its
 * current value.
 */
#include "game/ui/btn_shine.h"

#include "engine/tween/tweens.h"
#include "engine/ui/rect_transform.h"

namespace tabby::game::ui {

Tween btnShine::Begin(RectTransform* rt) {
    const Vec2 now = rt->anchoredPosition;
    rt->anchoredPosition = {isX ? startX : now.x, isY ? startY : now.y};
    return TweenAnchorPos(rt, {isX ? endX : now.x, isY ? endY : now.y}, duration);
}

}  // namespace tabby::game::ui

/*
 * Stacks child rectangles by rewriting their anchors and anchored positions, in child order.
 */
#include "engine/ui/vertical_layout_group.h"

#include "engine/core/game_object.h"
#include "engine/core/transform.h"
#include "engine/ui/rect_transform.h"

namespace tabby {

void VerticalLayoutGroup::SetLayoutVertical() {
    float y = paddingTop;
    bool first = true;
    for (Transform* t : transform()->children()) {
        GameObject* child = t->gameObject();
        if (!child->activeSelf()) continue;
        auto* rt = child->GetComponent<RectTransform>();
        if (!rt) continue;
        if (!first) y += spacing;
        first = false;
        const float h = rt->sizeDelta.y;
        rt->anchorMin.y = rt->anchorMax.y = 1;
        Vec2 p = rt->anchoredPosition;
        // Negative because y points up: y = 10, h = 40 and a pivot of 0.5 put the pivot 30 below
        // the top.
        p.y = -(y + h * (1 - rt->pivot.y));
        if (childControlWidth) {
            rt->anchorMin.x = 0;
            rt->anchorMax.x = 1;
            rt->sizeDelta.x = -(paddingLeft + paddingRight);
            // Paddings of 20 and 10 with a centred pivot shift the child 5 to the right.
            p.x = paddingLeft * (1 - rt->pivot.x) - paddingRight * rt->pivot.x;
        }
        rt->anchoredPosition = p;
        y += h;
    }
}

}  // namespace tabby

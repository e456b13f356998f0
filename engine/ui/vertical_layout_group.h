// VerticalLayoutGroup: places the active children of its object one under another, from the
// top of its rectangle down, `spacing` units apart, inside its padding. Each child keeps its
// own height (sizeDelta.y); its vertical anchors move to the top of the group. With
// `childControlWidth` a child is stretched across the group's width (less the side padding);
// otherwise its horizontal placement is left as it is. Inactive children take no room.
// Children are placed at every interface pass, so rows added, removed or switched on and off
// during a frame are in place before it is drawn.
#pragma once
#include "engine/core/component.h"

namespace tabby {

class VerticalLayoutGroup : public Behaviour {
public:
    float spacing = 0;
    float paddingTop = 0;
    float paddingLeft = 0;
    float paddingRight = 0;
    bool childControlWidth = false;

    // Places the children now (the interface pass does it every frame).
    void SetLayoutVertical();

    void UIPass() override { SetLayoutVertical(); }

    TABBY_COMPONENT_OF(VerticalLayoutGroup, Behaviour,
                       FIELDS(spacing, paddingTop, paddingLeft, paddingRight, childControlWidth)
                           METHODS(SetLayoutVertical))
};

}  // namespace tabby

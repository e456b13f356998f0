// ScaleTween: scales its interface element from (startX, startY) to (endX, endY) (see
// AxisPreset); the z scale is set to 0 and stays 0, which an interface element does not show.
#pragma once
#include "game/ui/axis_preset.h"

namespace tabby::game::ui {

class ScaleTween : public AxisPreset {
public:
    TABBY_COMPONENT_OF(ScaleTween, AxisPreset)

protected:
    Tween Begin(RectTransform* rt) override;
};

}  // namespace tabby::game::ui

// btnShine: a shine strip sweeping over a button: moves its anchored position from
// (startX, startY) to (endX, endY) (see AxisPreset), by default again and again.
#pragma once
#include "game/ui/axis_preset.h"

namespace tabby::game::ui {

class btnShine : public AxisPreset {
public:
    TABBY_COMPONENT_OF(btnShine, AxisPreset)

protected:
    Tween Begin(RectTransform* rt) override;
};

}  // namespace tabby::game::ui

// AxisPreset: the settings ScaleTween and btnShine share: per axis a switch and a start and an
// end value (an axis that is off keeps its current value), a duration and a forever loop that
// restarts. Both play on real time with the default curve each time their object becomes
// active, on the object's RectTransform.
//
// Designer-set fields (defaults in brackets): isX, isY [false], isLoop [true], startX, endX,
// startY, endY [0], duration [2].
#pragma once
#include "engine/core/component.h"
#include "engine/tween/tween.h"
#include "engine/ui/rect_transform.h"
#include "game/ui/internal/preset_support.h"

namespace tabby::game::ui {

class AxisPreset : public Behaviour {
public:
    bool isX = false;
    bool isY = false;
    bool isLoop = true;
    float startX = 0;
    float endX = 0;
    float startY = 0;
    float endY = 0;
    float duration = 2;

    void OnEnable() override;
    Problems CollectProblems() const;

    TABBY_COMPONENT(AxisPreset, FIELDS(isX, isY, isLoop, startX, endX, startY, endY, duration))

protected:
    // Sets the start value on `rt` and returns the tween to the end value (not yet timed).
    virtual Tween Begin(RectTransform* rt) = 0;

private:
    OwnTweens tweens_;
    bool reported_ = false;
};

}  // namespace tabby::game::ui

// TweenManager3D: the slide and scale preset for any object, in local coordinates and game time.
// Each time its object becomes active it moves the local position from the start values to the
// end values of the axes that are switched on (an axis that is off keeps its value, except z,
// whose start falls back to `endZ`), and scales uniformly from `startScale` to `endscale`.
//
// Designer-set fields (defaults in brackets): isScale [false], isScaleLoop [false],
// startScale [2], endscale [1], isPosition [true], isPosLoop [false], isX/startX/endX
// [false, 0, 0], isY/startY/endY [true, 0, 0], isZ/startZ/endZ [true, 0, 0], duration [1],
// ease [Linear] (the slide's curve).
#pragma once
#include "engine/core/component.h"
#include "engine/tween/tween.h"
#include "game/ui/internal/preset_support.h"

namespace tabby::game::ui {

class TweenManager3D : public Behaviour {
public:
    bool isScale = false;
    bool isScaleLoop = false;
    float startScale = 2;
    float endscale = 1;
    bool isPosition = true;
    bool isPosLoop = false;
    bool isX = false;
    float startX = 0;
    float endX = 0;
    bool isY = true;
    float startY = 0;
    float endY = 0;
    bool isZ = true;
    float startZ = 0;
    float endZ = 0;
    float duration = 1;
    Ease ease = Ease::Linear;

    void OnEnable() override;
    Problems CollectProblems() const;

    TABBY_COMPONENT(TweenManager3D, FIELDS(isScale, isScaleLoop, startScale, endscale, isPosition, isPosLoop, isX,
                                           startX, endX, isY, startY, endY, isZ, startZ, endZ, duration, ease))

private:
    OwnTweens tweens_;
    bool reported_ = false;
};

}  // namespace tabby::game::ui

// FadeTweener: fades its object's canvas group (one is added when missing) from
// `startFadeValue` to `endFadeValue` each time the object becomes active, after `delay`, over
// `duration`, once, on game time with the default curve.
//
// Designer-set fields (defaults in brackets): startFadeValue [0], endFadeValue [1], delay [0],
// duration [1].
#pragma once
#include "engine/core/component.h"
#include "game/ui/internal/preset_support.h"

namespace tabby::game::ui {

class FadeTweener : public Behaviour {
public:
    float startFadeValue = 0;
    float endFadeValue = 1;
    float delay = 0;
    float duration = 1;

    void OnEnable() override;
    Problems CollectProblems() const;

    TABBY_COMPONENT(FadeTweener, FIELDS(startFadeValue, endFadeValue, delay, duration))

private:
    OwnTweens tweens_;
    bool reported_ = false;
};

}  // namespace tabby::game::ui

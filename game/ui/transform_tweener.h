// TransformTweener: one real-time animation of any object, started each time its object becomes
// active after stopping the object's running animations: its local scale (default curve), local
// position or local Euler angles from `startVector` to `endVector`, after `delay`, over
// `duration`, looping forever in `loopType` when `isLoop`; `OnCompleted` runs when it completes.
//
// Designer-set fields (defaults in brackets): tweenType [Scale], isLoop [false], isSound [false,
// unused], delay [0], duration [1], startVector, endVector [zero], loopType [restart],
// rotateMode [shortest way], ease [Linear], OnCompleted [none].
#pragma once
#include "engine/core/component.h"
#include "engine/tween/tween.h"
#include "game/ui/internal/preset_support.h"
#include "game/ui/tween_type.h"

namespace tabby::game::ui {

class TransformTweener : public Behaviour {
public:
    TweenType tweenType = TweenType::Scale;
    bool isLoop = false;
    bool isSound = false;
    float delay = 0;
    float duration = 1;
    Vec3 startVector{0};
    Vec3 endVector{0};
    LoopType loopType = LoopType::Restart;
    RotateMode rotateMode = RotateMode::Fast;
    Ease ease = Ease::Linear;
    ActionList OnCompleted;

    void OnEnable() override;
    Problems CollectProblems() const;

    TABBY_COMPONENT(TransformTweener, FIELDS(tweenType, isLoop, isSound, delay, duration, startVector, endVector,
                                             loopType, rotateMode, ease, OnCompleted))

private:
    OwnTweens tweens_;
    bool reported_ = false;
};

}  // namespace tabby::game::ui

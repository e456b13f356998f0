// RectTweener: one real-time animation of an interface element, started each time its object
// becomes active after stopping the element's running animations: its local scale, its
// anchored 3D position or its local Euler angles from `startVector` to `endVector`, after
// `delay`, over `duration`, looping forever (restarting) when `isLoop`. When it completes with
// `isSound` set, the object is given an audio source if it has none (no clip is played).
//
// Designer-set fields (defaults in brackets): tweenType [Scale], isLoop [false],
// isSound [false], delay [0], duration [1], startVector, endVector [zero], loopType [restart,
// unused: the loop restarts], rotateMode [shortest way], ease [Linear].
#pragma once
#include "engine/core/component.h"
#include "engine/tween/tween.h"
#include "game/ui/internal/preset_support.h"
#include "game/ui/tween_type.h"

namespace tabby::game::ui {

class RectTweener : public Behaviour {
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

    void OnEnable() override;
    Problems CollectProblems() const;

    TABBY_COMPONENT(RectTweener, FIELDS(tweenType, isLoop, isSound, delay, duration, startVector, endVector, loopType,
                                        rotateMode, ease))

private:
    void EnsureAudioSource();
    OwnTweens tweens_;
    bool reported_ = false;
};

}  // namespace tabby::game::ui

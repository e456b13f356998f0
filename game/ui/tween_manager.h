// TweenManager: the richest interface preset. Each time its object becomes active it stops the
// animations of its RectTransform and plays, as set: a slide of the anchored position (x, y or
// both, from start to end, with whooshes at its start or end), a uniform scale from
// `startScale` to `endScale` that shakes the element when it completes, a fade of the element's
// canvas group, and a shake after `Delay`. Slide, scale and fade run on real time (they also
// play in a paused dialog); the shake runs on game time.
//
// Designer-set fields (defaults in brackets): isScale [false], isScaleLoop [false],
// startScale [2], endScale [1], delayDuration [0] (scale delay), scaleLoopType [yoyo, unused],
// isPosition [true], isLoopable [false], playSound [false] (whoosh when the slide ends),
// playSoundOnStart [false], positionDelay [0], isX/startX/endX [false, 0, 0],
// isY/startY/endY [true, 0, 0], isShake [false], strength/shakeDuration/Delay [0],
// isFade [false], isLoop [false] (fade loops), fadeDelay [0], fadeLoopType [yoyo, unused],
// startFadeVal [1], endFadeVal [0], duration [1] (slide, scale and fade), ease [Linear].
#pragma once
#include "engine/core/component.h"
#include "engine/tween/tween.h"
#include "game/ui/internal/preset_support.h"

namespace tabby::game::ui {

class TweenManager : public Behaviour {
public:
    bool isScale = false;
    bool isScaleLoop = false;
    float startScale = 2;
    float endScale = 1;
    float delayDuration = 0;
    LoopType scaleLoopType = LoopType::Yoyo;  // kept for the scenes; the scale loop restarts
    bool isPosition = true;
    bool isLoopable = false;
    bool playSound = false;
    bool playSoundOnStart = false;
    float positionDelay = 0;
    bool isX = false;
    float startX = 0;
    float endX = 0;
    bool isY = true;
    float startY = 0;
    float endY = 0;
    bool isShake = false;
    float strength = 0;
    float shakeDuration = 0;
    float Delay = 0;
    bool isFade = false;
    bool isLoop = false;
    float fadeDelay = 0;
    LoopType fadeLoopType = LoopType::Yoyo;  // kept for the scenes; the fade loop restarts
    float startFadeVal = 1;
    float endFadeVal = 0;
    float duration = 1;
    Ease ease = Ease::Linear;

    void OnEnable() override;
    // What keeps these settings from playing (empty when they are fine).
    Problems CollectProblems() const;

    TABBY_COMPONENT(TweenManager,
                    FIELDS(isScale, isScaleLoop, startScale, endScale, delayDuration, scaleLoopType, isPosition,
                           isLoopable, playSound, playSoundOnStart, positionDelay, isX, startX, endX, isY, startY, endY,
                           isShake, strength, shakeDuration, Delay, isFade, isLoop, fadeDelay, fadeLoopType),
                    FIELDS(startFadeVal, endFadeVal, duration, ease))

private:
    // The shake of the anchored position, without a delay (after the scale completes).
    void Shake();
    Tween MakeShake(float delay);

    OwnTweens tweens_;
    bool reported_ = false;
};

}  // namespace tabby::game::ui

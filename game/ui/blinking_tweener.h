// BlinkingTweener: switches its object's interface graphic (image or text) on and off on real
// time: after `delay` it shows for `onDuration`, hides for `offDuration`, and shows again while
// `isLoop` is set or until it has shown `loopCount` times (at least once); then it stays off.
// Each activation starts the count again and ends the blinking of the previous one.
//
// Designer-set fields (defaults in brackets): delay [0], onDuration [1], offDuration [1],
// isLoop [false], loopCount [0].
#pragma once
#include "engine/core/component.h"
#include "engine/tween/tween.h"
#include "engine/ui/graphic.h"
#include "game/ui/internal/preset_support.h"

namespace tabby::game::ui {

class BlinkingTweener : public Behaviour {
public:
    float delay = 0;
    float onDuration = 1;
    float offDuration = 1;
    bool isLoop = false;
    int loopCount = 0;

    void OnEnable() override;
    Problems CollectProblems() const;

    TABBY_COMPONENT(BlinkingTweener, FIELDS(delay, onDuration, offDuration, isLoop, loopCount))

private:
    void TurnOn();
    void TurnOff();
    void CountBlink();  // after the off time: show again or stay off
    void After(float seconds, void (BlinkingTweener::*step)());

    Ref<Graphic> maskableGraphic;
    int loopID = 0;
    Tween pending_;  // the next switch
    bool reported_ = false;
};

}  // namespace tabby::game::ui

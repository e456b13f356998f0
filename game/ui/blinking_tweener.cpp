/*
 * Runs the blinking as a chain of delayed calls, TurnOn, TurnOff, CountBlink and back to TurnOn,
 * each booking the next. `pending_` holds the one call outstanding, so killing it ends the whole
 * chain.
 */
#include "game/ui/blinking_tweener.h"

#include "engine/core/game_object.h"
#include "engine/tween/tweens.h"

namespace tabby::game::ui {

Problems BlinkingTweener::CollectProblems() const {
    Problems p;
    if (!gameObject()->GetComponent<Graphic>()) p.push_back("its object has no image or text to blink");
    RequirePositive(onDuration, "onDuration", p);
    RequirePositive(offDuration, "offDuration", p);
    return p;
}

void BlinkingTweener::OnEnable() {
    if (!UsableOrReport(*this, CollectProblems(), reported_)) return;
    maskableGraphic = Ref<Graphic>(GetComponent<Graphic>());
    loopID = 0;
    pending_.Kill();
    After(delay, &BlinkingTweener::TurnOn);
}

void BlinkingTweener::After(float seconds, void (BlinkingTweener::*step)()) {
    pending_ = DelayedCall(
        seconds,
        [self = Ref<BlinkingTweener>(this), step] {
            // The component may be gone when the delay ends; the reference is then empty and the
            // chain stops.
            if (self) (self.get()->*step)();
        },
        true);
    pending_.SetTarget(this);
}

void BlinkingTweener::TurnOn() {
    if (maskableGraphic) maskableGraphic->setEnabled(true);
    After(onDuration, &BlinkingTweener::TurnOff);
}

void BlinkingTweener::TurnOff() {
    if (maskableGraphic) maskableGraphic->setEnabled(false);
    After(offDuration, &BlinkingTweener::CountBlink);
}

void BlinkingTweener::CountBlink() {
    ++loopID;
    // loopID already counts the showing just ended: with loopCount 3 it goes on at 1 and 2 and
    // stops at 3; with 0 it stops at 1.
    if (isLoop || loopID < loopCount) TurnOn();
}

}  // namespace tabby::game::ui

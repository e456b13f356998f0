/*
 * Runs a button's wiggle as a chain of tweens, each scheduling its successor, beside one endless
 * pulse.
 */
#include "game/ui/vibrator.h"

#include "engine/core/game_object.h"
#include "engine/tween/tweens.h"

namespace tabby::game::ui {

Problems Vibrator::CollectProblems() const {
    Problems p;
    RequireRect(*this, p);
    return p;
}

void Vibrator::OnEnable() {
    if (!UsableOrReport(*this, CollectProblems(), reported_)) return;
    myTransform = Ref<RectTransform>(GetComponent<RectTransform>());
    myTransform->transform()->setLocalEulerAngles({0, 0, -kTilt});
    Wiggle(0);
    TweenScale(myTransform->transform(), kPulseScale, kPulseSeconds).SetLoops(-1, LoopType::Yoyo);
}

void Vibrator::Wiggle(float delay) {
    // Ten swings take 0.75 s, which leaves 0.75 s of rest before the next wiggle. `kSwings` must
    // stay even for the element to end at -15 degrees, where the next one begins.
    Tween wiggle = TweenLocalRotate(myTransform->transform(), {0, 0, kTilt}, kSwingSeconds, RotateMode::Fast);
    wiggle.SetLoops(kSwings, LoopType::Yoyo).SetDelay(delay);
    wiggle.OnStart([self = Ref<Vibrator>(this)] {
        if (self && self->myTransform) self->Wiggle(kWiggleEvery);
    });
}

void Vibrator::OnDisable() {
    // Neither the chain nor the pulse ends by itself. `myTransform` is empty if no activation
    // passed the check.
    if (myTransform) KillTweensOf(myTransform.get());
}

}  // namespace tabby::game::ui

/*
 * Makes tweens that have no target of their own, and finds or stops tweens by target. TweenFloat
 * and DelayedCall take the current tween system, while the calls that are given a target ask for
 * the system of that object. When no system is found, the result is an empty handle or a count of
 * zero.
 */
#include "engine/tween/value_tweens.h"

#include "engine/core/log.h"
#include "engine/tween/tween_system.h"

namespace tabby {

namespace {

void ReadFloat(TweenSlot&, TweenExtra& x, float out[4]) { out[0] = x.getter ? x.getter() : 0; }
void WriteFloat(TweenSlot&, TweenExtra& x, const float v[4]) {
    if (x.setter) x.setter(v[0]);
}
const TweenTargetOps kFloatOps{ReadFloat, WriteFloat, nullptr, nullptr};

}  // namespace

Tween TweenFloat(std::function<float()> getter, std::function<void(float)> setter, float to, float duration) {
    if (!setter) {
        LogError("TweenFloat: no setter, the animation is not made");
        return {};
    }
    TweenSystem* sys = TweenSystem::Current("TweenFloat");
    if (!sys) return {};
    float v[4] = {to, 0, 0, 0};
    Tween t = sys->Make(&kFloatOps, nullptr, nullptr, duration, v);
    // The callbacks live in the tween's extra data, where ReadFloat and WriteFloat look for them;
    // without a getter the start value is 0.
    TweenExtra* x = sys->ExtraOf(t);
    x->getter = std::move(getter);
    x->setter = std::move(setter);
    return t;
}

Tween DelayedCall(float seconds, std::function<void()> fn, bool realTime) {
    TweenSystem* sys = TweenSystem::Current("DelayedCall");
    if (!sys) return {};
    // There is nothing to read or write, so the tween only measures time: its duration is the
    // delay and its completion runs fn.
    Tween t = sys->Make(nullptr, nullptr, nullptr, seconds, nullptr);
    t.SetEase(Ease::Linear).SetUpdate(realTime).OnComplete(std::move(fn));
    return t;
}

Sequence NewSequence() {
    TweenSystem* sys = TweenSystem::Current("NewSequence");
    if (!sys) return {};
    return sys->MakeSequence();
}

int KillTweensOf(const Object* target, bool complete) {
    if (!target) return 0;
    TweenSystem* sys = TweenSystem::For(target, "KillTweensOf");
    return sys ? sys->KillTweensOf(target, complete) : 0;
}

int CountTweensOf(const Object* target) {
    if (!target) return 0;
    TweenSystem* sys = TweenSystem::For(target, "CountTweensOf");
    return sys ? sys->CountTweensOf(target) : 0;
}

}  // namespace tabby

// Easing curves of the tween library: each maps a normalised time 0..1 to a progress value
// with f(0) = 0 and f(1) = 1 (back and elastic overshoot in between). The default curve of a
// tween is OutQuad; sequences run linearly unless given a curve.
#pragma once
#include <string>

namespace tabby {

enum class Ease {
    Linear,
    InSine,
    OutSine,
    InOutSine,
    InQuad,
    OutQuad,
    InOutQuad,
    InCubic,
    OutCubic,
    InOutCubic,
    InQuart,
    OutQuart,
    InOutQuart,
    InQuint,
    OutQuint,
    InOutQuint,
    InExpo,
    OutExpo,
    InOutExpo,
    InCirc,
    OutCirc,
    InOutCirc,
    InElastic,
    OutElastic,
    InOutElastic,
    InBack,
    OutBack,
    InOutBack,
    InBounce,
    OutBounce,
    InOutBounce,
};

constexpr int kEaseCount = int(Ease::InOutBounce) + 1;
constexpr Ease kDefaultEase = Ease::OutQuad;

// Progress of curve `e` at normalised time t (t is clamped to 0..1).
float EvaluateEase(Ease e, float t);

// "OutQuad" and back; ParseEase is false (out untouched) for an unknown name.
const char* EaseName(Ease e);
bool ParseEase(const std::string& name, Ease& out);

}  // namespace tabby

/*
 * Computes eased progress from normalised time and converts curves to and from their names.
 * EvaluateEase settles both ends itself, so the formulas in its switch only see times strictly
 * between 0 and 1; the power and bounce families share small helpers there. The name functions use
 * one table indexed by the enum's integer value.
 */
#include "engine/tween/ease.h"

#include <cmath>

namespace tabby {

namespace {

constexpr float kPiE = 3.14159265358979323846f;
constexpr float kHalfPi = kPiE / 2;
constexpr float kBack = 1.70158f;
constexpr float kBackInOut = kBack * 1.525f;

// Four parabolas of equal steepness, each later one shifted and raised so that neighbours meet at
// 1. At t = 1/2.75 the first gives 7.5625 / 7.5625 = 1, and the second gives 0.25 + 0.75 = 1.
float OutBounce(float t) {
    const float n = 7.5625f, d = 2.75f;
    if (t < 1 / d) return n * t * t;
    if (t < 2 / d) {
        t -= 1.5f / d;
        return n * t * t + 0.75f;
    }
    if (t < 2.5f / d) {
        t -= 2.25f / d;
        return n * t * t + 0.9375f;
    }
    t -= 2.625f / d;
    return n * t * t + 0.984375f;
}

// t^p for the polynomial families.
float InPow(float t, int p) {
    // r already holds one factor, so p must be at least 1; p = 0 would return t.
    float r = t;
    for (int i = 1; i < p; ++i) r *= t;
    return r;
}
// The In curve rotated half a turn: t = 0.25 with p = 2 gives 1 - 0.75 * 0.75 = 0.4375.
float OutPow(float t, int p) { return 1 - InPow(1 - t, p); }
// Each half squeezes a whole curve into half the time and height, so the two meet at 0.5. For t =
// 0.75 and p = 2 the result is 1 - 0.25 / 2 = 0.875.
float InOutPow(float t, int p) { return t < 0.5f ? InPow(2 * t, p) / 2 : 1 - InPow(2 - 2 * t, p) / 2; }

// Must keep the order of the Ease enumerators, since both name functions convert between index and
// enum value by a plain cast.
const char* const kNames[kEaseCount] = {
    "Linear",       "InSine",     "OutSine",   "InOutSine", "InQuad",     "OutQuad",   "InOutQuad",   "InCubic",
    "OutCubic",     "InOutCubic", "InQuart",   "OutQuart",  "InOutQuart", "InQuint",   "OutQuint",    "InOutQuint",
    "InExpo",       "OutExpo",    "InOutExpo", "InCirc",    "OutCirc",    "InOutCirc", "InElastic",   "OutElastic",
    "InOutElastic", "InBack",     "OutBack",   "InOutBack", "InBounce",   "OutBounce", "InOutBounce",
};

}  // namespace

float EvaluateEase(Ease e, float t) {
    if (!(t > 0)) return 0;  // also catches NaN
    // Exact ends matter because some formulas miss them: InExpo would give 2^-10 at t = 0, and
    // OutExpo would stop at 1 - 2^-10 at t = 1.
    if (t >= 1) return 1;
    // Angular steps of the elastic sines. With 10 * t, c4 repeats every 0.3 of the time; with 20 *
    // t, c5 repeats every 0.225.
    const float c4 = 2 * kPiE / 3;
    const float c5 = 2 * kPiE / 4.5f;
    switch (e) {
        case Ease::Linear:
            return t;
        case Ease::InSine:
            return 1 - std::cos(t * kHalfPi);
        case Ease::OutSine:
            return std::sin(t * kHalfPi);
        case Ease::InOutSine:
            return -(std::cos(kPiE * t) - 1) / 2;
        case Ease::InQuad:
            return InPow(t, 2);
        case Ease::OutQuad:
            return OutPow(t, 2);
        case Ease::InOutQuad:
            return InOutPow(t, 2);
        case Ease::InCubic:
            return InPow(t, 3);
        case Ease::OutCubic:
            return OutPow(t, 3);
        case Ease::InOutCubic:
            return InOutPow(t, 3);
        case Ease::InQuart:
            return InPow(t, 4);
        case Ease::OutQuart:
            return OutPow(t, 4);
        case Ease::InOutQuart:
            return InOutPow(t, 4);
        case Ease::InQuint:
            return InPow(t, 5);
        case Ease::OutQuint:
            return OutPow(t, 5);
        case Ease::InOutQuint:
            return InOutPow(t, 5);
        case Ease::InExpo:
            return std::pow(2.0f, 10 * t - 10);
        case Ease::OutExpo:
            return 1 - std::pow(2.0f, -10 * t);
        case Ease::InOutExpo:
            return t < 0.5f ? std::pow(2.0f, 20 * t - 10) / 2 : (2 - std::pow(2.0f, -20 * t + 10)) / 2;
        case Ease::InCirc:
            return 1 - std::sqrt(1 - t * t);
        case Ease::OutCirc:
            return std::sqrt(1 - (t - 1) * (t - 1));
        case Ease::InOutCirc:
            return t < 0.5f ? (1 - std::sqrt(1 - 4 * t * t)) / 2 : (std::sqrt(1 - (-2 * t + 2) * (-2 * t + 2)) + 1) / 2;
        case Ease::InElastic:
            return -std::pow(2.0f, 10 * t - 10) * std::sin((t * 10 - 10.75f) * c4);
        case Ease::OutElastic:
            return std::pow(2.0f, -10 * t) * std::sin((t * 10 - 0.75f) * c4) + 1;
        case Ease::InOutElastic:
            return t < 0.5f ? -(std::pow(2.0f, 20 * t - 10) * std::sin((20 * t - 11.125f) * c5)) / 2
                            : (std::pow(2.0f, -20 * t + 10) * std::sin((20 * t - 11.125f) * c5)) / 2 + 1;
        case Ease::InBack:
            // Negative while t is below kBack / (kBack + 1), about 0.63: at t = 0.5 it is roughly
            // -0.088, which is the pull back before the move.
            return (kBack + 1) * t * t * t - kBack * t * t;
        case Ease::OutBack: {
            float u = t - 1;
            return 1 + (kBack + 1) * u * u * u + kBack * u * u;
        }
        case Ease::InOutBack:
            return t < 0.5f ? (4 * t * t * ((kBackInOut + 1) * 2 * t - kBackInOut)) / 2
                            : ((2 * t - 2) * (2 * t - 2) * ((kBackInOut + 1) * (t * 2 - 2) + kBackInOut) + 2) / 2;
        case Ease::InBounce:
            return 1 - OutBounce(1 - t);
        case Ease::OutBounce:
            return OutBounce(t);
        case Ease::InOutBounce:
            return t < 0.5f ? (1 - OutBounce(1 - 2 * t)) / 2 : (1 + OutBounce(2 * t - 1)) / 2;
    }
    // Reached only by a value that is no enumerator, which then runs linearly; EaseName falls back
    // to "Linear" likewise.
    return t;
}

const char* EaseName(Ease e) {
    int i = int(e);
    return (i >= 0 && i < kEaseCount) ? kNames[i] : "Linear";
}

bool ParseEase(const std::string& name, Ease& out) {
    // The match is exact and case-sensitive.
    for (int i = 0; i < kEaseCount; ++i)
        if (name == kNames[i]) {
            out = Ease(i);
            return true;
        }
    return false;
}

}  // namespace tabby

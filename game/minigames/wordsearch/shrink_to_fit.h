// The fit-to-panel shrink of the word search's grid and word list: from a default scale, takes
// 0.01 off x and y together while `tooBig` holds, never going below 0.01 (z is kept).
#pragma once
#include "engine/core/math.h"

namespace tabby::game {

template <class TooBig>
Vec3 ShrinkToFit(Vec3 defaultScale, TooBig tooBig) {
    constexpr float kStep = 0.01f;
    // "At most 0" up to the rounding that a hundred float subtractions gather.
    constexpr float kZero = kStep * 0.5f;
    Vec3 scale = defaultScale;
    while (tooBig(scale)) {
        scale.x -= kStep;
        if (scale.x <= kZero) return Vec3(kStep, kStep, defaultScale.z);
        scale.y -= kStep;
        if (scale.y <= kZero) return Vec3(kStep, kStep, defaultScale.z);
    }
    return scale;
}

}  // namespace tabby::game

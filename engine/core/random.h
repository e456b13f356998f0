// Random: the game's one seedable generator. Whole numbers from min (inclusive) to max
// (exclusive); real numbers from min to max inclusive.
#pragma once
#include <cstdint>

namespace tabby {

struct Random {
    static void InitState(uint32_t seed);
    // [min, max); returns min when max <= min.
    static int Range(int min, int max);
    // [min, max]
    static float Range(float min, float max);
    // [0, 1]
    static float value();
};

}  // namespace tabby

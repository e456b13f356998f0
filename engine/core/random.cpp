#include "engine/core/random.h"

#include <random>

namespace tabby {
namespace {
std::mt19937& gen() {
    static std::mt19937 g(12345u);
    return g;
}
}  // namespace

void Random::InitState(uint32_t seed) { gen().seed(seed); }

int Random::Range(int min, int max) {
    if (max <= min) return min;
    std::uniform_int_distribution<int> d(min, max - 1);
    return d(gen());
}

float Random::Range(float min, float max) {
    if (max < min) std::swap(min, max);
    // Draw in [0, 1] inclusive: a 24-bit integer over its largest value.
    uint32_t bits = gen()() >> 8;
    float t = float(bits) / float(0xFFFFFF);
    return min + (max - min) * t;
}

float Random::value() { return Range(0.0f, 1.0f); }

}  // namespace tabby

// Coin arithmetic on stored 32-bit balances: sums and doublings saturate at the largest (and
// smallest) int instead of wrapping, so a large balance can never turn negative.
#pragma once
#include <cstdint>
#include <limits>

namespace tabby::game {

inline int SaturatingAdd(int a, int b) {
    const int64_t s = int64_t(a) + int64_t(b);
    if (s > std::numeric_limits<int>::max()) return std::numeric_limits<int>::max();
    if (s < std::numeric_limits<int>::min()) return std::numeric_limits<int>::min();
    return int(s);
}

inline int SaturatingDouble(int a) { return SaturatingAdd(a, a); }

}  // namespace tabby::game

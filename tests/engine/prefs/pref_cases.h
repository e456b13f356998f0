// Values that must round-trip exactly through every store: the limits of each type, floats
// that are not exact in binary, special floats, and strings with bytes that trip up C APIs.
#pragma once
#include <bit>
#include <cmath>
#include <cstdint>
#include <limits>
#include <string>
#include <vector>

namespace tabby::test {

// A float's bits, so that stored floats compare exactly (NaN and -0 included).
inline std::uint32_t Bits(float f) { return std::bit_cast<std::uint32_t>(f); }

inline const std::vector<int>& IntCases() {
    static const std::vector<int> cases{
        0, 1, -1, 500, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()};
    return cases;
}

inline const std::vector<float>& FloatCases() {
    static const std::vector<float> cases{0.3f,
                                          0.9f,
                                          0.1f,
                                          -0.0f,
                                          -2.5f,
                                          std::numeric_limits<float>::denorm_min(),
                                          std::numeric_limits<float>::max(),
                                          std::numeric_limits<float>::lowest(),
                                          std::numeric_limits<float>::infinity(),
                                          -std::numeric_limits<float>::infinity(),
                                          std::numeric_limits<float>::quiet_NaN()};
    return cases;
}

inline const std::vector<std::string>& StringCases() {
    static const std::vector<std::string> cases{"",
                                                "Yes",
                                                std::string("nul\0inside", 10),
                                                "caf\xC3\xA9 \xE7\x8C\xAB",
                                                "not utf-8 \xFF\xFE",
                                                "'; DROP TABLE prefs; --",
                                                "638412345678901234",
                                                std::string(100000, 'x')};
    return cases;
}

}  // namespace tabby::test

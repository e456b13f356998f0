/*
 * Splits a countdown into minutes and seconds and turns numbers into text, rounding late, when the
 * text is made.
 */
#include "game/level/countdown_format.h"

#include <charconv>
#include <cmath>
#include <cstdlib>

namespace tabby::game {

void SplitMinutesSeconds(float timerVal, float& minutes, float& seconds) {
    minutes = std::floor(timerVal / 60.f);
    seconds = std::fmod(timerVal, 60.f);
}

namespace {
std::string TwoDigits(float v) {
    const long r = std::lround(v);  // halves away from zero
    std::string digits = std::to_string(std::labs(r));
    // Pads the digits without the sign: 5 becomes "05", -5 becomes "-05" and 125 stays "125".
    if (digits.size() < 2) digits.insert(0, 2 - digits.size(), '0');
    return r < 0 ? "-" + digits : digits;
}
}  // namespace

std::string FormatMinutesSeconds(float minutes, float seconds) { return TwoDigits(minutes) + ":" + TwoDigits(seconds); }

std::string FormatPlainNumber(float v) {
    char buf[32];
    auto res = std::to_chars(buf, buf + sizeof buf, v);
    // to_chars writes no terminating zero, so the end pointer sets the length.
    return std::string(buf, res.ptr);
}

}  // namespace tabby::game

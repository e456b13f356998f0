// Text forms of the level countdowns: "mm:ss" with each part rounded to the nearest whole
// number and at least two digits (125 s -> "02:05"), and the plain shortest number ("90", "89.5").
#pragma once
#include <string>

namespace tabby::game {

// Minutes and seconds of `timerVal`: the largest whole number of minutes not above
// timerVal / 60, and the remainder of timerVal divided by 60 with timerVal's sign.
void SplitMinutesSeconds(float timerVal, float& minutes, float& seconds);
// "{0:00}:{1:00}" of the two values.
std::string FormatMinutesSeconds(float minutes, float seconds);
// The value as the shortest decimal text that reads back as the same float.
std::string FormatPlainNumber(float v);

}  // namespace tabby::game

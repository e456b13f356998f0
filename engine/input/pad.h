// Game controller axes and buttons as the input system takes them (see InputSystem).
#pragma once

namespace tabby {

enum class PadAxis { LeftX = 0, LeftY, RightX, RightY, Count };
enum class PadButton { A = 0, B, Start, DpadUp, DpadDown, DpadLeft, DpadRight, Count };
constexpr int kPadAxisCount = int(PadAxis::Count);

}  // namespace tabby

// Touch: one finger on the screen during a frame. Positions are screen pixels, lower left origin.
#pragma once
#include "engine/core/math.h"

namespace tabby {

enum class TouchPhase { Began = 0, Moved = 1, Stationary = 2, Ended = 3, Canceled = 4 };

struct Touch {
    int fingerId = 0;
    Vec2 position{0, 0};
    Vec2 deltaPosition{0, 0};  // movement since the previous frame
    float deltaTime = 0;
    int tapCount = 1;
    TouchPhase phase = TouchPhase::Began;
};

}  // namespace tabby

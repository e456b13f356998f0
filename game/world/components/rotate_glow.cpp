/*
 * Chooses each frame's turn from the time scale, because deltaTime is 0 while the scale is 0.
 */
#include "game/world/components/rotate_glow.h"

#include "engine/core/clock.h"
#include "engine/core/transform.h"

namespace tabby::game {

void rotate_glow::Update() {
    // At 2 s since start-up, this branch turns 20 degrees in a frame.
    if (Time::timeScale() < 1)
        transform()->Rotate({0, 0, Time::realtimeSinceStartup() * 10});
    else
        transform()->Rotate({0, 0, 200 * Time::deltaTime()});
}

}  // namespace tabby::game

/*
 * Start stores the origin and the step interval; Update counts timer down and, at each step, works
 * out z afresh from the game clock instead of adding to the last position.
 */
#include "game/world/components/move.h"

#include <cmath>

#include "engine/core/clock.h"
#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/transform.h"

namespace tabby::game {

void Move::Start() {
    pos = transform()->position();
    // Speed 10 gives a step every 0.1 s. This is worked out once, so a later change of speed does
    // not alter the interval.
    waitTime = speed > 0 ? 1 / speed : 0;
}

void Move::Update() {
    if (speed <= 0) {
        if (!reported_) LogError("Move on '" + gameObject()->name() + "': speed must be above 0; it stays still");
        reported_ = true;
        return;
    }
    const float dt = Time::deltaTime();
    timer -= dt;
    if (timer >= 0) return;
    timer = waitTime;
    float t = Time::time();
    if (waitTime < dt) t += dt - waitTime;
    addedSpeed = std::fabs(std::sin(1.5f * t) * (max - min));
    // With min -15 and max 15, addedSpeed runs from 0 to 30, which keeps z between -15 and 15.
    transform()->setPosition({pos.x, pos.y, min + addedSpeed});
}

}  // namespace tabby::game

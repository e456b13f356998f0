/*
 * Scales both rates by the frame's time step and applies the move before the turn, so a self-space
 * move follows the heading held before this frame's turn.
 */
#include "engine/motion/auto_move_and_rotate.h"

#include "engine/core/clock.h"
#include "engine/core/transform.h"

namespace tabby {

void AutoMoveAndRotate::Update() {
    const float dt = ignoreTimescale ? Time::unscaledDeltaTime() : Time::deltaTime();
    if (dt <= 0) return;
    Transform* t = transform();
    if (moveUnitsPerSecond != Vec3(0)) t->Translate(moveUnitsPerSecond * dt, !moveInSelfSpace);
    if (rotateDegreesPerSecond != Vec3(0)) t->Rotate(rotateDegreesPerSecond * dt, !rotateInSelfSpace);
}

}  // namespace tabby

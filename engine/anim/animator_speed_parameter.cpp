/*
 * Measures the object's movement between late updates on the x and z axes, smooths it into a speed
 * and drives the Animator's parameter with it; enabling starts again from rest, so a move made
 * while disabled adds no speed.
 */
#include "engine/anim/animator_speed_parameter.h"

#include <cmath>

#include "engine/core/clock.h"
#include "engine/core/game_object.h"

namespace tabby {

void AnimatorSpeedParameter::OnEnable() {
    last_ = transform()->position();
    speed_ = 0;
}

void AnimatorSpeedParameter::LateUpdate() {
    const float dt = Time::deltaTime();
    if (dt <= 0) return;
    Vec3 now = transform()->position();
    Vec3 moved = now - last_;
    last_ = now;
    float measured = std::sqrt(moved.x * moved.x + moved.z * moved.z) / dt;
    // Exponential smoothing, so the result hardly depends on the frame rate: with smoothing 0.1
    // and dt 0.1, k is about 0.63.
    float k = smoothing > 0 ? 1 - std::exp(-dt / smoothing) : 1;
    speed_ += (measured - speed_) * k;
    Animator* a = animator ? animator.get() : gameObject()->GetComponent<Animator>();
    if (a) a->DriveFloat(parameter, speed_);
}

}  // namespace tabby

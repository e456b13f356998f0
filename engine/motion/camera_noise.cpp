/*
 * Offsets the object from a local position stored on enable and put back on disable. Each frame
 * starts from that stored position, so offsets do not add up, and local moves made elsewhere in
 * the meantime are overwritten.
 */
#include "engine/motion/camera_noise.h"

#include <cmath>

#include "engine/core/clock.h"
#include "engine/core/transform.h"

namespace tabby {

namespace {
// A smooth wobble in -1..1 from three sines of unrelated rates.
float Wobble(float t, float a, float b, float c) {
    return (std::sin(t * a) + std::sin(t * b + 1.3f) + std::sin(t * c + 2.1f)) / 3.0f;
}
}  // namespace

void CameraNoise::OnEnable() { rest_ = transform()->localPosition(); }

void CameraNoise::OnDisable() { transform()->setLocalPosition(rest_); }

void CameraNoise::LateUpdate() {
    // Summing the phase keeps the wobble continuous when frequencyGain changes.
    phase_ += Time::deltaTime() * frequencyGain;
    if (amplitudeGain == 0) {
        if (transform()->localPosition() != rest_) transform()->setLocalPosition(rest_);
        return;
    }
    const float t = phase_ * 6.0f;
    const Vec3 offset(Wobble(t, 1.0f, 2.3f, 4.1f), Wobble(t, 1.7f, 3.1f, 5.3f), Wobble(t, 0.9f, 2.9f, 3.7f));
    transform()->setLocalPosition(rest_ + offset * amplitudeGain);
}

}  // namespace tabby

/*
 * Counts a single timer down and derives the noise amplitude from it; a new ShakeCamera call
 * replaces the running shake.
 */
#include "game/world/camera/virtual_camera_shake.h"

#include "engine/core/clock.h"
#include "engine/core/game_object.h"

namespace tabby::game {

void VirtualCameraShake::Awake() {
    if (!virtualCamera) virtualCamera = Ref<CameraNoise>(gameObject()->GetComponent<CameraNoise>());
}

void VirtualCameraShake::ShakeCamera(float intensity, float time) {
    intensity_ = intensity;
    shakeTimer = time;
}

void VirtualCameraShake::Update() {
    if (shakeTimer <= 0) return;
    shakeTimer -= Time::deltaTime();
    CameraNoise* noise = virtualCamera.get();
    if (!noise) return;
    // The frame that crosses zero writes 0 here; later frames return early and leave the gain
    // alone.
    noise->amplitudeGain = shakeTimer > 0 ? intensity_ : 0;
}

}  // namespace tabby::game

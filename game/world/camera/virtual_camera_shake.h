// VirtualCameraShake: drives the noise of a virtual camera (CameraNoise). For one second after
// its first frame, and for `time` seconds after ShakeCamera(intensity, time), it holds the
// noise amplitude at the shake's intensity (0 for the first second, which keeps the camera
// still while the scene settles); when the timer runs out the amplitude goes back to 0.
#pragma once
#include "engine/core/component.h"
#include "engine/motion/camera_noise.h"

namespace tabby::game {

class VirtualCameraShake : public Behaviour {
public:
    Ref<CameraNoise> virtualCamera;  // default: the one on its own object
    float shakeTimer = 1;

    void ShakeCamera(float intensity, float time);

    void Awake() override;
    void Update() override;

    TABBY_COMPONENT(VirtualCameraShake, FIELDS(virtualCamera, shakeTimer))

private:
    float intensity_ = 0;
};

}  // namespace tabby::game

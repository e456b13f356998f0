// CameraNoise: handheld-style shake of its object (a camera) about the local position it had
// when enabled: a smooth wobble of up to `amplitudeGain` units on each axis, `frequencyGain`
// times the base rate. An amplitude of 0 holds the object still at its rest position.
#pragma once
#include "engine/core/component.h"

namespace tabby {

class CameraNoise : public Behaviour {
public:
    float amplitudeGain = 0;
    float frequencyGain = 1;

    void OnEnable() override;
    void OnDisable() override;
    void LateUpdate() override;

    TABBY_COMPONENT_OF(CameraNoise, Behaviour, FIELDS(amplitudeGain, frequencyGain))

private:
    Vec3 rest_{0, 0, 0};
    float phase_ = 0;
};

}  // namespace tabby

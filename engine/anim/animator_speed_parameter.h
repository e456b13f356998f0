// AnimatorSpeedParameter: tells an Animator how fast its character moves. Every frame it sets a
// float parameter (default "speed") to the object's speed over the ground in metres per second,
// measured from how far the object moved since the last frame and smoothed, so the animator's
// transitions can pick idle, walk or run from it. Nothing is set while game time stands still.
#pragma once
#include <string>

#include "engine/anim/animator.h"
#include "engine/core/component.h"

namespace tabby {

class AnimatorSpeedParameter : public Behaviour {
public:
    std::string parameter = "speed";
    float smoothing = 0.1f;  // seconds to follow a change of speed (0: at once)
    Ref<Animator> animator;  // empty: the Animator on this object

    float measuredSpeed() const { return speed_; }

    void OnEnable() override;
    void LateUpdate() override;

    TABBY_COMPONENT(AnimatorSpeedParameter, FIELDS(parameter, smoothing, animator))

private:
    Vec3 last_{0, 0, 0};
    float speed_ = 0;
};

}  // namespace tabby

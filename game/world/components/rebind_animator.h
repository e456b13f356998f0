// RebindAnimator: each time its object becomes active, puts `rebindanimator` back to its bound
// default state (parameters and state), so a reused character starts from its first pose.
#pragma once
#include "engine/anim/animator.h"
#include "engine/core/component.h"

namespace tabby::game {

class RebindAnimator : public Behaviour {
public:
    Ref<Animator> rebindanimator;

    void OnEnable() override;

    TABBY_COMPONENT(RebindAnimator, FIELDS(rebindanimator))
};

}  // namespace tabby::game

// The hold-to-eat and hold-to-clean meters play their animations only while the button is held:
// they set the playback speed of every animator they are given.
#pragma once
#include <vector>

#include "engine/anim/animator.h"

namespace tabby::game {

inline void SetAnimatorSpeeds(const std::vector<Ref<Animator>>& animators, float speed) {
    for (const auto& a : animators)
        if (a) a->speed = speed;
}

}  // namespace tabby::game

// move_forward: moves along its own forward axis at 1 unit per second.
#pragma once
#include "engine/core/component.h"

namespace tabby::game {

class move_forward : public Behaviour {
public:
    void Update() override;

    TABBY_COMPONENT(move_forward)
};

}  // namespace tabby::game

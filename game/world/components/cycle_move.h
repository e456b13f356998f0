// cycle_move: moves along the world x axis at 5.5 units per second (a passing cyclist).
#pragma once
#include "engine/core/component.h"

namespace tabby::game {

class cycle_move : public Behaviour {
public:
    void Update() override;

    TABBY_COMPONENT(cycle_move)
};

}  // namespace tabby::game

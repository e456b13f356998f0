// octopus_swing_rotation: turns about its local z axis at 45 degrees per second (the octopus ride's arms).
#pragma once
#include "engine/core/component.h"

namespace tabby::game {

class octopus_swing_rotation : public Behaviour {
public:
    void Update() override;

    TABBY_COMPONENT(octopus_swing_rotation)
};

}  // namespace tabby::game

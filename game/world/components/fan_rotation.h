// fan_rotation: turns about its local x axis at 300 degrees per second (a fan's blades).
#pragma once
#include "engine/core/component.h"

namespace tabby::game {

class fan_rotation : public Behaviour {
public:
    void Update() override;

    TABBY_COMPONENT(fan_rotation)
};

}  // namespace tabby::game

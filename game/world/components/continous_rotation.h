// continous_rotation: turns about its local vertical axis at 700 degrees per second (a spinning coin or sign).
#pragma once
#include "engine/core/component.h"

namespace tabby::game {

class continous_rotation : public Behaviour {
public:
    void Update() override;

    TABBY_COMPONENT(continous_rotation)
};

}  // namespace tabby::game

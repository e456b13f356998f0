// cycle_wheels: kept on the cyclists' wheels of the scenes. Its wheel spin (50 degrees of yaw
// every 0.1 s) is never started in the game, so it does nothing; the wheels turn with an
// AutoMoveAndRotate where a scene wants them to.
#pragma once
#include "engine/core/component.h"

namespace tabby::game {

class cycle_wheels : public Behaviour {
public:
    TABBY_COMPONENT(cycle_wheels)
};

}  // namespace tabby::game

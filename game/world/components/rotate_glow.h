// rotate_glow: the turning glow behind a prize. While the game runs it turns about its local z
// axis at 200 degrees per second; while the game is slowed or paused (time scale below 1) it
// turns each frame by (real seconds since start-up x 10) degrees, so the glow keeps moving
// behind paused dialogs (ever faster the longer the game has run).
#pragma once
#include "engine/core/component.h"

namespace tabby::game {

class rotate_glow : public Behaviour {
public:
    void Update() override;

    TABBY_COMPONENT(rotate_glow)
};

}  // namespace tabby::game

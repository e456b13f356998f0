// show_bigbanner: each time its object becomes active (a screen is shown), sets the game time
// scale back to 1 and removes the large banner.
#pragma once
#include "engine/core/component.h"

namespace tabby::game {

class show_bigbanner : public Behaviour {
public:
    void OnEnable() override;
    TABBY_COMPONENT(show_bigbanner)
};

}  // namespace tabby::game

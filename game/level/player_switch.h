// player_switch: marks where the content switches the player (no fields; nothing acts on it).
#pragma once
#include "engine/core/component.h"

namespace tabby::game {

class player_switch : public Behaviour {
public:
    TABBY_COMPONENT(player_switch)
};

}  // namespace tabby::game

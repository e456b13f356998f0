// CityEnvironment: the town's areas a level uses (the game's code does not act on it; the values stay for the content).
#pragma once
#include "engine/core/component.h"
#include "engine/core/game_object.h"

namespace tabby::game {

class CityEnvironment : public Behaviour {
public:
    Ref<GameObject> Market, Hospital, House, Traffic, SmallPark, Swimming_pool, Stunts;
    TABBY_COMPONENT(CityEnvironment, FIELDS(Market, Hospital, House, Traffic, SmallPark, Swimming_pool, Stunts))
};

}  // namespace tabby::game

// pickupgift: a gift to pick up and its camera, kept as the scene gives them (nothing acts on it).
#pragma once
#include "engine/core/component.h"
#include "engine/core/game_object.h"

namespace tabby::game {

class pickupgift : public Behaviour {
public:
    Ref<GameObject> cam;
    TABBY_COMPONENT(pickupgift, FIELDS(cam))
};

}  // namespace tabby::game

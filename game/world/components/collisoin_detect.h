// CollisoinDetect: a floor or a door the player bumps into. A floor (`floor` set) hides
// `other_floor`; a door records which door it is (its place among its siblings) and which house
// (the place of its parent's parent among its siblings) in GameConstants' doorNo and HouseNo.
// The contact is a collision, so the floor or door needs a body the player can push against.
#pragma once
#include "engine/core/component.h"
#include "engine/core/game_object.h"

namespace tabby::game {

class CollisoinDetect : public Behaviour {
public:
    bool floor = false;
    Ref<GameObject> other_floor;

    void OnCollisionEnter(const Collision& c) override;

    TABBY_COMPONENT(CollisoinDetect, FIELDS(floor, other_floor))
};

}  // namespace tabby::game

// stay_trigger: tells whether the player is inside its volume now (the father's scene asks it
// when he reaches the door).
#pragma once
#include "engine/core/component.h"

namespace tabby::game {

class stay_trigger : public Behaviour {
public:
    bool isIn = false;  // the player is inside the volume

    void OnTriggerEnter(Collider* other) override;
    void OnTriggerExit(Collider* other) override;

    TABBY_COMPONENT(stay_trigger, FIELDS(isIn))
};

}  // namespace tabby::game

// AutomaticDoorOpen: a door that swings when the player comes near. The player entering its
// trigger volume enables the door's animator (on its own object) for 4 s; then the animator is
// disabled again, freezing the door where it is.
#pragma once
#include "engine/core/component.h"

namespace tabby::game {

class AutomaticDoorOpen : public Behaviour {
public:
    static constexpr double kSwingSeconds = 4;

    void OnTriggerEnter(Collider* other) override;

    TABBY_COMPONENT(AutomaticDoorOpen)

private:
    Routine Swing();
};

}  // namespace tabby::game

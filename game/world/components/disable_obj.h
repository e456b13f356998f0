// Disable_Obj: each time its object becomes active, deactivates it again `wait` seconds later
// (game time; with 0, on the next frame).
#pragma once
#include "engine/core/component.h"

namespace tabby::game {

class Disable_Obj : public Behaviour {
public:
    float wait = 0;

    void OnEnable() override;

    TABBY_COMPONENT(Disable_Obj, FIELDS(wait))

private:
    Routine DisableLater();
};

}  // namespace tabby::game

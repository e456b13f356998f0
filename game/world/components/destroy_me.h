// DestroyMe: each time its object becomes active, destroys it `duration` seconds later
// (a deactivation in between cancels it).
#pragma once
#include "engine/core/component.h"

namespace tabby::game {

class DestroyMe : public Behaviour {
public:
    float duration = 0.2f;

    void OnEnable() override;

    TABBY_COMPONENT(DestroyMe, FIELDS(duration))

private:
    Routine DestroyLater();
};

}  // namespace tabby::game

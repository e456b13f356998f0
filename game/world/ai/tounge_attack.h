// Tounge_attack: makes its body stick to whatever it touches (a frog's tongue, a sticky ball).
// On each collision it adds a fixed joint anchored at the first contact point, connected to the
// body of the touched object or of its nearest parent that has one (the world when none does);
// the two joined bodies no longer collide.
#pragma once
#include "engine/core/component.h"

namespace tabby::game {

class Tounge_attack : public Behaviour {
public:
    void OnCollisionEnter(const Collision& c) override;

    TABBY_COMPONENT(Tounge_attack)
};

}  // namespace tabby::game

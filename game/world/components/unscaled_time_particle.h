// UnscaledTimeParticle: keeps an effect (and the effects below it) playing in real time while
// the game is paused (time scale below 0.01), so it moves behind paused menus; when the game
// goes on, the effect plays on by itself again.
#pragma once
#include "engine/core/component.h"

namespace tabby::game {

class UnscaledTimeParticle : public Behaviour {
public:
    static constexpr float kPausedScale = 0.01f;

    void Update() override;

    TABBY_COMPONENT(UnscaledTimeParticle)

private:
    bool driving_ = false;  // stepping the paused effect by hand
};

}  // namespace tabby::game

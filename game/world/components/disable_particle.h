// DisableParticle: an effect that switches itself off 4 s after its first frame.
#pragma once
#include "engine/core/component.h"

namespace tabby::game {

class DisableParticle : public Behaviour {
public:
    static constexpr double kSeconds = 4;

    void Start() override;

    TABBY_COMPONENT(DisableParticle)

private:
    Routine DisableLater();
};

}  // namespace tabby::game

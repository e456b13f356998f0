// dust_enabler: the dust behind the running cat in mode 2. Its first child is active exactly
// while the movement stick is held ("ispressing" is 1) and the mode being played is 2.
#pragma once
#include "engine/core/component.h"

namespace tabby::game {

class dust_enabler : public Behaviour {
public:
    void Update() override;

    TABBY_COMPONENT(dust_enabler)
};

}  // namespace tabby::game

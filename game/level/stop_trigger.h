// stopTrigger: marks a stop of the content's route (no fields; nothing acts on it).
#pragma once
#include "engine/core/component.h"

namespace tabby::game {

class stopTrigger : public Behaviour {
public:
    TABBY_COMPONENT(stopTrigger)
};

}  // namespace tabby::game

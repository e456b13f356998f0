// disable_postProcessing: kept on cameras of the scenes; the game draws no post-processing, so
// there is nothing to switch off and it does nothing.
#pragma once
#include "engine/core/component.h"

namespace tabby::game {

class disable_postProcessing : public Behaviour {
public:
    TABBY_COMPONENT(disable_postProcessing)
};

}  // namespace tabby::game

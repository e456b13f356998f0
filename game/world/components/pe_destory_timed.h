// PEDestoryTimed: kept on effect objects of the scenes; the effects end by themselves, so it
// does nothing.
#pragma once
#include "engine/core/component.h"

namespace tabby::game {

class PEDestoryTimed : public Behaviour {
public:
    TABBY_COMPONENT(PEDestoryTimed)
};

}  // namespace tabby::game

// onEnable_functions: runs its calls each time its object becomes active (a step that starts
// something the moment the chain switches it on); `CallOtherFunctions()` runs them on demand.
//
// Designer-set fields:
//   OtherFunctions  the calls, in order
#pragma once
#include "engine/core/component.h"

namespace tabby::game {

class onEnable_functions : public Behaviour {
public:
    ActionList OtherFunctions;

    void CallOtherFunctions();
    void OnEnable() override;

    TABBY_COMPONENT(onEnable_functions, FIELDS(OtherFunctions), METHODS(CallOtherFunctions))
};

}  // namespace tabby::game

// action_Script: a trigger volume that runs a configured list of calls each time the player
// enters it (a bowl the cat eats from, a spot that opens something). `CallOtherFunctions()` and
// `Perform_action()` run the same list from buttons or other lists. While its object is active
// it is the script the action button drives (`_instance`, through Action_manager): the one
// activated last wins, and deactivating it leaves the button with none.
//
// Designer-set fields:
//   OtherFunctions  the calls, in order
//   isFinal         marks the last action of a level (nothing reads it)
#pragma once
#include "engine/core/component.h"

namespace tabby::game {

class action_Script : public Behaviour {
public:
    ActionList OtherFunctions;
    static inline Ref<action_Script> _instance;  // the script the action button drives
    bool isFinal = false;

    void CallOtherFunctions();
    void Perform_action();
    void OnEnable() override;
    void OnDisable() override;
    void OnTriggerEnter(Collider* other) override;

    TABBY_COMPONENT(action_Script, FIELDS(OtherFunctions, isFinal), METHODS(CallOtherFunctions, Perform_action))
};

}  // namespace tabby::game

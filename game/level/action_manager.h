// Action_manager: the action button of a story level. Pressing it performs the action script
// that is active now (`action_Script::_instance`, the one whose object was activated last);
// with none active the press does nothing.
#pragma once
#include "engine/core/component.h"

namespace tabby::game {

class Action_manager : public Behaviour {
public:
    void Button_action_clicked();

    TABBY_COMPONENT(Action_manager, METHODS(Button_action_clicked))
};

}  // namespace tabby::game

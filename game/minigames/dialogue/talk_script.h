// talk_script: the talk-choice panel. While its object is active the game stands still (time
// scale 0; the panel's buttons still answer). Each option button calls `option_selected(n)`,
// which stores the pick ("option_selected" 1, "option" n) and closes the panel; closing it
// sets the time scale back to 1.
#pragma once
#include "engine/core/component.h"

namespace tabby::game {

class talk_script : public Behaviour {
public:
    void option_selected(int option);
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

    TABBY_COMPONENT(talk_script, FIELDS(), METHODS(option_selected))
};

}  // namespace tabby::game

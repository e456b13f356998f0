// TimeScript_cat: the countdown of TimeScript with a timer panel (`Timer_obj`) that is shown
// when the countdown starts. Fails the level when the time is out, like TimeScript.
#pragma once
#include "engine/core/game_object.h"
#include "game/level/time_script.h"

namespace tabby::game {

class TimeScript_cat : public TimeScript {
public:
    Ref<GameObject> Timer_obj;

    void OnEnable() override;

    TABBY_COMPONENT_OF(TimeScript_cat, TimeScript, FIELDS(Timer_obj))

private:
    Routine delayedLevelComplete();
};

}  // namespace tabby::game

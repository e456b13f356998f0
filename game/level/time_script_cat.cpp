#include "game/level/time_script_cat.h"

namespace tabby::game {

void TimeScript_cat::OnEnable() {
    if (Timer_obj) Timer_obj->SetActive(true);
    StartCountdown(delayedLevelComplete());
}

// Despite its name this fails the level once the time is out, as TimeScript does.
Routine TimeScript_cat::delayedLevelComplete() { return delayedLevelFail(); }

}  // namespace tabby::game

#include "game/level/time_script_cat.h"

#include "game/level/gameplay_script_handler.h"
#include "game/level/time_script.h"

namespace tabby::game {

void TimeScript_cat::Start() {
    val = 1 / TimerVal;
    CountdownTick::ShowPlain(TimerVal, TimerText);
}

void TimeScript_cat::OnEnable() {
    if (Timer_obj) Timer_obj->SetActive(true);
    StopAllRoutines();
    StartRoutine(TimeCounter());
    StartRoutine(delayedLevelComplete());
}

Routine TimeScript_cat::TimeCounter() {
    for (;;) {
        co_await WaitSeconds(1);
        CountdownTick::Run(TimerVal, minutes, seconds, mm_ss, Stop, TimerText);
    }
}

// Despite its name this fails the level once the time is out, as TimeScript does.
Routine TimeScript_cat::delayedLevelComplete() {
    for (;;) {
        co_await WaitSeconds(0.5);
        if (TimerVal <= 0)
            if (auto* c = Gameplay_Script_Handler::gsh.get()) c->level_fail_dailoug(2);
    }
}

}  // namespace tabby::game

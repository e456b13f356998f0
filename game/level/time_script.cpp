#include "game/level/time_script.h"

#include "game/level/countdown_format.h"
#include "game/level/gameplay_script_handler.h"

namespace tabby::game {

void CountdownTick::ShowPlain(float timerVal, const Ref<Text>& text) {
    if (text) text->text = FormatPlainNumber(timerVal);
}

void CountdownTick::Run(float& timerVal, float& minutes, float& seconds, bool mm_ss, bool stop, const Ref<Text>& text) {
    if (!stop) timerVal -= 1;
    if (mm_ss) {
        SplitMinutesSeconds(timerVal, minutes, seconds);
        if (!stop && text) text->text = FormatMinutesSeconds(minutes, seconds);
    } else if (!stop) {
        ShowPlain(timerVal, text);
    }
    if (timerVal < 30 && text) text->color = Color{1, 0, 0, 1};
}

void TimeScript::Start() {
    val = 1 / TimerVal;
    CountdownTick::ShowPlain(TimerVal, TimerText);
}

void TimeScript::OnEnable() {
    // Re-enabling the component must not leave two clocks running.
    StopAllRoutines();
    StartRoutine(TimeCounter());
    StartRoutine(delayedLevelFail());
}

Routine TimeScript::TimeCounter() {
    for (;;) {
        co_await WaitSeconds(1);
        CountdownTick::Run(TimerVal, minutes, seconds, mm_ss, Stop, TimerText);
    }
}

Routine TimeScript::delayedLevelFail() {
    for (;;) {
        co_await WaitSeconds(0.5);
        if (TimerVal <= 0)
            if (auto* c = Gameplay_Script_Handler::gsh.get()) c->level_fail_dailoug(2);
    }
}

}  // namespace tabby::game

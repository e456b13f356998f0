/*
 * Runs a countdown as two independent routines that share TimerVal: one takes the seconds off and
 * draws the rest, the other polls it and reports the failure. A subclass can hand StartCountdown
 * its own fail check.
 */
#include "game/level/time_script.h"

#include "game/level/countdown_format.h"
#include "game/level/gameplay_script_handler.h"

namespace tabby::game {

namespace {
void ShowPlain(float timerVal, const Ref<Text>& text) {
    if (text) text->text = FormatPlainNumber(timerVal);
}
}  // namespace

void TimeScript::Start() {
    val = 1 / TimerVal;
    ShowPlain(TimerVal, TimerText);
}

void TimeScript::OnEnable() { StartCountdown(delayedLevelFail()); }

void TimeScript::StartCountdown(Routine failCheck) {
    StopAllRoutines();
    StartRoutine(TimeCounter());
    StartRoutine(std::move(failCheck));
}

Routine TimeScript::TimeCounter() {
    for (;;) {
        // The wait comes first, so each activation gives a full second before anything is taken
        // off.
        co_await WaitSeconds(1);
        if (!Stop) TimerVal -= 1;
        if (mm_ss) {
            SplitMinutesSeconds(TimerVal, minutes, seconds);
            if (!Stop && TimerText) TimerText->text = FormatMinutesSeconds(minutes, seconds);
        } else if (!Stop) {
            ShowPlain(TimerVal, TimerText);
        }
        // Tested even while Stop is set; 30 itself keeps the colour, 29 turns red.
        if (TimerVal < 30 && TimerText) TimerText->color = Color{1, 0, 0, 1};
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

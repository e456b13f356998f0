/*
 * Rings an alarm for a set time by enabling the clock and alarm behaviours together after one wait
 * and disabling them after a second. OnEnable starts the routine only when both waits exist, so
 * wait can index them directly.
 */
#include "game/world/cutscenes/cutscene_waking_up.h"

namespace tabby::game {

namespace {
void EnableIfSet(Behaviour* b, bool on) {
    if (b) b->setEnabled(on);
}
}  // namespace

void Cutscene_waking_up::CheckRules(ContentRules& r) const {
    r.Require(bool(clock), "clock");
    r.Require(bool(alarm), "alarm");
    if (waits.size() < 2) r.Problem("waits needs two entries (before the ringing, and how long it rings)");
    // Entries after the second are not used by wait, so they are not checked; a shorter list ends
    // the loop early.
    for (size_t i = 0; i < waits.size() && i < 2; ++i)
        if (waits[i] < 0) r.Problem("waits[" + std::to_string(i) + "] is below 0 (a wait cannot run backwards)");
}

void Cutscene_waking_up::Awake() { LogContentRules(*this); }

void Cutscene_waking_up::OnEnable() {
    if (waits.size() >= 2) StartRoutine(wait());
}

Routine Cutscene_waking_up::wait() {
    // A negative entry counts as 0, so waits of -1 and 3 behave like 0 and 3.
    co_await WaitSeconds(waits[0] < 0 ? 0 : waits[0]);
    EnableIfSet(clock.get(), true);
    EnableIfSet(alarm.get(), true);
    co_await WaitSeconds(waits[1] < 0 ? 0 : waits[1]);
    EnableIfSet(clock.get(), false);
    EnableIfSet(alarm.get(), false);
}

}  // namespace tabby::game

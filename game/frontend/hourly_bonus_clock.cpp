#include "game/frontend/hourly_bonus_clock.h"

#include "engine/core/log.h"

namespace tabby::game {

namespace {
Ref<Behaviour>& published() {
    static Ref<Behaviour> clock;
    return clock;
}
}  // namespace

void HourlyBonusClock::Publish(Behaviour* clock) {
    if (clock && !dynamic_cast<HourlyBonusClock*>(clock)) {
        LogError("HourlyBonusClock: " + clock->name() + " does not implement the hourly bonus clock");
        return;
    }
    published() = Ref<Behaviour>(clock);
}

HourlyBonusClock* HourlyBonusClock::Current() { return dynamic_cast<HourlyBonusClock*>(published().get()); }

bool HourlyBonusClock::IsBonusDue() {
    HourlyBonusClock* clock = Current();
    return !clock || clock->RemainingTime() <= 0;
}

}  // namespace tabby::game

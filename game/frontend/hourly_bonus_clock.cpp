/*
 * Answers from the published clock, or without one, as due.
 */
#include "game/frontend/hourly_bonus_clock.h"

namespace tabby::game {

bool HourlyBonusClock::IsBonusDue() {
    HourlyBonusClock* clock = Current();
    return !clock || clock->RemainingTime() <= 0;
}

}  // namespace tabby::game

#include "game/frontend/time_management.h"

#include "game/frontend/constants.h"

namespace tabby::game {

void TimeManagement::Awake() {
    instance.Claim(this);  // a copy removes its object, but still refreshes the calendar flag
    GetTheTimeDifference();
    if (bonusTimeDifference.Days() > 0) Constants::SetDailyBonusDontShowAgain(1);
}

void TimeManagement::OnDestroy() { instance.Release(this); }

void TimeManagement::GetTheTimeDifference() {
    currentDate = DateTime::Now();
    const DateTime lastClaim = ReadStamp(Constants::DAILY_BONUS_LAST_TIME, currentDate).value_or(currentDate);
    bonusTimeDifference = currentDate - lastClaim;
}

}  // namespace tabby::game

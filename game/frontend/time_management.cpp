#include "game/frontend/time_management.h"

#include "engine/core/game_object.h"
#include "engine/core/world.h"
#include "game/frontend/constants.h"

namespace tabby::game {

void TimeManagement::Awake() {
    if (!instance) {
        instance = Ref<TimeManagement>(this);
        DontDestroyOnLoad(gameObject());
    } else if (instance.get() != this) {
        Destroy(gameObject());  // a copy: it still refreshes the calendar flag below
    }
    GetTheTimeDifference();
    if (bonusTimeDifference.Days() > 0) Constants::SetDailyBonusDontShowAgain(1);
}

void TimeManagement::OnDestroy() {
    if (instance.get() == this) instance = nullptr;
}

void TimeManagement::GetTheTimeDifference() {
    currentDate = DateTime::Now();
    const DateTime lastClaim = ReadStamp(Constants::DAILY_BONUS_LAST_TIME, currentDate).value_or(currentDate);
    bonusTimeDifference = currentDate - lastClaim;
}

}  // namespace tabby::game

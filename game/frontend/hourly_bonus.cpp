/*
 * Turns the stored claim time into a one-hour countdown on the menu's hourly button. Awake and
 * each claim go through GetTheTimeDifference, which sets lastClaim_; Update then recomputes the
 * time left from the wall clock, so it does not drift with the frame rate. Update stays idle until
 * a claim has been found.
 */
#include "game/frontend/hourly_bonus.h"

#include "engine/core/clock.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "game/frontend/constants.h"
#include "game/frontend/menus_script_handler.h"

namespace tabby::game {

void HourlyBonus::Awake() {
    // A copy removes its object, but still refreshes the calendar flag below.
    if (instance.Claim(this)) HourlyBonusClock::Publish(this);
    GetTheTimeDifference();
}

void HourlyBonus::OnDestroy() {
    instance.Release(this);
    HourlyBonusClock::Withdraw(this);
}

void HourlyBonus::GetTheTimeDifference() {
    currentDate = DateTime::Now();
    const std::optional<DateTime> claim = ReadStamp(Constants::HOURLY_BONUS_LAST_TIME, currentDate);
    lastClaim_ = claim.value_or(currentDate);
    // Without a claim both dates are equal, so the difference is zero and the day flag below stays
    // untouched.
    bonusTimeDifference = currentDate - lastClaim_;
    if (claim) {
        isNotFirstTime = true;
        timespent = Time::timeD() - 1;
        // Known at once, so the chest stays shut until the frame update has run.
        bonusTime = (lastClaim_ + TimeSpan::FromHours(1)) - currentDate;
    }
    // Needs a whole day since the claim: 23 hours gives 0 days, 25 hours gives 1.
    if (bonusTimeDifference.Days() > 0) Constants::SetDailyBonusDontShowAgain(1);
}

double HourlyBonus::RemainingTime() const { return bonusTime.TotalSeconds(); }

void HourlyBonus::Update() {
    if (!isNotFirstTime || !SecondHasPassed(timespent)) return;
    // A claim at 14:00:00 read at 14:20:30 leaves 39 minutes 30 seconds.
    bonusTime = (lastClaim_ + TimeSpan::FromHours(1)) - DateTime::Now();
    Menus_Script_Handler* menu = Menus_Script_Handler::msh.get();
    if (bonusTime.TotalSeconds() <= 0 && menu) {
        if (Text* t = menu->hourlyBonusTimer.get()) t->SetLocalizedText(kCollectCaption);
        if (Image* i = menu->hourlyBonusImageComponent.get()) i->SetSprite(menu->hourlyBonusAvailable.get());
    } else {
        nextBonusTimer = TimerCaption(bonusTime);
        if (!menu) return;
        if (Image* i = menu->hourlyBonusImageComponent.get()) i->SetSprite(menu->hourlyBonusUnAvailable.get());
        if (Text* t = menu->hourlyBonusTimer.get()) t->SetText(nextBonusTimer);
    }
}

}  // namespace tabby::game

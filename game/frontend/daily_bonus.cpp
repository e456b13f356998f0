/*
 * Runs the daily calendar as two flows that meet in the preference store. Start launches a routine
 * that decides from the last claim which day to offer, and SetupBonus, DelayedDailyBonus and
 * ArrangeCurrentBonus then show it. Update counts down to the day anchor's rollover, clears the
 * claim flag there and keeps the buttons in step with it. GiveBonus ends an offer: it grants the
 * reward, then writes the flag, the claim stamp and the next day number that the two flows read
 * later. Awake must set anchor_ first, since Update measures against it.
 */
#include "game/frontend/daily_bonus.h"

#include <string>

#include "engine/core/clock.h"
#include "engine/core/log.h"
#include "engine/prefs/prefs.h"
#include "engine/tween/transform_tweens.h"
#include "engine/tween/value_tweens.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "game/core/pref_keys.h"
#include "game/frontend/coin_wallet.h"
#include "game/frontend/constants.h"
#include "game/frontend/lockable_button.h"
#include "game/frontend/time_management.h"

namespace tabby::game {

namespace {
constexpr int kSurpriseGiftItems[] = {1, 2};  // the hats and glasses of the surprise gift
constexpr int kTwoCats[] = {2, 3};
constexpr int kAllCatsLast = 9;
}  // namespace

void DailyBonus::Awake() { GetTheTimeDifference(); }

void DailyBonus::Start() { StartRoutine(StartTheProcess()); }

void DailyBonus::GetTheTimeDifference() {
    currentDate = DateTime::Now();
    anchor_ = ReadDayAnchor(currentDate);
    bonusTimeDifference = currentDate - anchor_;
    isNotFirstTime = true;
    timespent = Time::timeD() - 1;  // the next frame update runs at once
}

// Null for an index outside the calendar or a day without a live button, so ArrangeCurrentBonus
// and SetColor check the result before using it.
GameObject* DailyBonus::button(int index) const {
    if (index < 0 || size_t(index) >= dailyBonuses.size()) return nullptr;
    return dailyBonuses[size_t(index)].bonusButton.get();
}

//---- Showing the calendar

Routine DailyBonus::StartTheProcess() {
    co_await WaitSeconds(1);
    if (Constants::GetDailyBonusDontShowAgain() != 1) co_return;
    if (!Prefs::HasKey(Constants::DAILY_BONUS_LAST_TIME)) {
        SetupBonus(0);
        co_return;
    }
    // Whole days decide: a span of 23:59:59 counts as 0 and offers nothing, 24:00:00 to 47:59:59
    // counts as 1 and offers the stored day, and 48:00:00 counts as 2 and resets.
    TimeSpan sinceClaim;
    if (TimeManagement* clock = TimeManagement::instance.get()) {
        clock->GetTheTimeDifference();
        sinceClaim = clock->bonusTimeDifference;
    } else {
        LogError("DailyBonus: no TimeManagement in the game; the calendar is not offered");
        co_return;
    }
    // The stamp may have been dropped as damaged while measuring: then it starts at day 1.
    if (!Prefs::HasKey(Constants::DAILY_BONUS_LAST_TIME))
        SetupBonus(0);
    else if (sinceClaim.Days() == 1)
        SetupBonus(Constants::GetDailyBonusNumber());
    else if (sinceClaim.Days() >= 2)
        ResetDailyBonus();
}

void DailyBonus::SetupBonus(int bonusNumber) {
    if (dailyBonuses.empty()) {
        LogError("DailyBonus: the calendar has no days");
        return;
    }
    // The stored number is checked against the calendar's present length: 7 with seven days fails,
    // and both the offer and the store go back to 0.
    if (bonusNumber < 0 || size_t(bonusNumber) >= dailyBonuses.size()) {
        LogWarning("DailyBonus: the stored day " + std::to_string(bonusNumber) + " is not in the calendar of " +
                   std::to_string(dailyBonuses.size()) + " days; it starts again from the first");
        bonusNumber = 0;
        Constants::SetDailyBonusNumber(0);
    }
    currentBonus = bonusNumber;
    // With seven days and index 2 on offer this shows 7 - 1 - 2 = 4.
    if (Text* t = remainingDaysText.get()) t->SetText(std::to_string(int(dailyBonuses.size()) - 1 - bonusNumber));
    StartRoutine(DelayedDailyBonus());
}

Routine DailyBonus::DelayedDailyBonus() {
    co_await NextFrame();
    if (GameObject* ui = dailyBonusUIObject.get()) ui->SetActive(true);
    // While the claim flag is still 1 the dialog opens without an offered day being arranged, as
    // Update holds the days unpressable until the rollover.
    if (Prefs::GetInt(PrefKeys::Claim, 0) != 1) ArrangeCurrentBonus();
}

// The stamp must go before the routine restarts: the new run waits its second, finds no claim and
// takes the SetupBonus(0) path. With the stamp left in place it would measure two days or more
// again and reset without end.
void DailyBonus::ResetDailyBonus() {
    Constants::SetDailyBonusNumber(0);
    Prefs::DeleteKey(Constants::DAILY_BONUS_LAST_TIME);
    StartRoutine(StartTheProcess());
}

void DailyBonus::ArrangeCurrentBonus() {
    for (int i = 0; i < int(dailyBonuses.size()); ++i) {
        GameObject* b = button(i);
        if (!b) continue;
        const bool offered = i == currentBonus;
        SetButtonInteractable(b, offered);
        SetColor(i, offered ? Color::White() : Color{1, 1, 1, kFadedAlpha});
        // The pulse loops without end, so an earlier one is killed before the scale is put back to
        // 1; otherwise it would keep writing the scale of a day no longer offered.
        KillTweensOf(b->transform());
        b->transform()->setLocalScale(Vec3(1));
        if (offered) TweenScale(b->transform(), kPulseScale, kPulseSeconds).SetLoops(-1, LoopType::Yoyo);
    }
}

void DailyBonus::SetColor(int index, Color newColor) {
    GameObject* b = button(index);
    if (!b) return;
    // The button's own image and every image below it (includes the inactive ones: a day's
    // tick mark shown later has the same tint).
    for (Image* image : b->GetComponentsInChildren<Image>(true)) image->color = newColor;
}

//---- The once-a-second countdown to the anchor's rollover

void DailyBonus::Update() {
    if (!SecondHasPassed(timespent)) return;
    currentDate = DateTime::Now();
    // An anchor stamped at 09:00 and read at 20:30 the same day leaves 12:30:00.
    bonusTime = (anchor_ + TimeSpan::FromDays(1)) - currentDate;
    if (bonusTime.TotalSeconds() <= 0) {
        // The old anchor has to be deleted before measuring again, because ReadDayAnchor returns a
        // stored one unchanged. If it stayed, the time left would remain at or below zero and the
        // rollover would repeat on each pass.
        Prefs::DeleteKey(Constants::MUD_UNLOCK_TIME);
        GetTheTimeDifference();
        Prefs::SetInt(PrefKeys::Claim, 0);
        // After the last day's claim no claim is stored, and no clock would measure a day from
        // it: the new day lets the calendar start again from the first bonus.
        if (!Prefs::HasKey(Constants::DAILY_BONUS_LAST_TIME)) Constants::SetDailyBonusDontShowAgain(1);
    } else {
        // The flag is read from the store again on each such pass, so a change to it reaches the
        // buttons within about a second.
        const bool claimed = Prefs::GetInt(PrefKeys::Claim, 0) != 0;
        for (int i = 0; i < int(dailyBonuses.size()); ++i)
            SetButtonInteractable(button(i), !claimed && i == currentBonus);
    }
    nextBonusTimer = TimerCaption(bonusTime);
    if (Text* t = timerText.get()) t->SetText(nextBonusTimer);
}

//---- Claiming

void DailyBonus::Grant(const Bonus& bonus) {
    // Unlocks are stored as 1 under their keys, so granting one twice changes nothing more, while
    // coins are added on each call.
    switch (bonus.bonusType) {
        case BonusType::Coins:
            CoinWallet::Pay(bonus.integer, "DailyBonus");
            break;
        case BonusType::Unlock_Dog_Training:
            Prefs::SetInt(PrefKeys::UnlockMode2, 1);
            Log("Mode 2 Unlocked on Day 2");
            break;
        case BonusType::Unlock_Surprise_Gift:
            // The same two numbers serve glasses and hats, so this case writes four keys.
            for (int n : kSurpriseGiftItems) Prefs::SetInt(PrefKeys::GlassesUnlockStatus(n), 1);
            for (int n : kSurpriseGiftItems) Prefs::SetInt(PrefKeys::HatUnlockStatus(n), 1);
            Log("Unlocked 2 Glasses on Day 3");
            break;
        case BonusType::Unlock_Two_Cats:
            for (int n : kTwoCats) Prefs::SetInt(PrefKeys::CharUnlock(n), 1);
            Log("Unlocked Two Cats on Day 4");
            break;
        case BonusType::Unlock_Park_Construction:
            Prefs::SetInt(PrefKeys::UnlockMode3, 1);
            Log("Mode 3 Unlocked on Day 6");
            break;
        case BonusType::Unlock_AllCats:
            for (int n = 1; n <= kAllCatsLast; ++n) Prefs::SetInt(PrefKeys::CharUnlock(n), 1);
            break;
        default:
            LogError("DailyBonus: unknown bonus type " + std::to_string(int(bonus.bonusType)));
            break;
    }
}

void DailyBonus::GiveBonus(int bonusID) {
    if (bonusID < 0 || size_t(bonusID) >= dailyBonuses.size()) {
        LogError("DailyBonus: GiveBonus(" + std::to_string(bonusID) + ") names no day of the calendar of " +
                 std::to_string(dailyBonuses.size()) + "; ignored");
        return;
    }
    Grant(dailyBonuses[size_t(bonusID)]);
    // The claim flag makes Update hold the days unpressable until the rollover; the show flag set
    // to 0 below makes StartTheProcess stop early until a clock writes 1 again.
    Prefs::SetInt(PrefKeys::Claim, 1);
    SetButtonInteractable(button(bonusID), false);
    Constants::SetDailyBonusDontShowAgain(0);
    // Written before the last-day branch below, which deletes it again; in the opposite order the
    // final claim would leave a stamp behind.
    WriteStamp(Constants::DAILY_BONUS_LAST_TIME, DateTime::Now());
    if (GameObject* dialog = Claim_Dialoge.get()) dialog->SetActive(true);
    if (size_t(bonusID) < Claim_Cards.size()) {
        if (GameObject* card = Claim_Cards[size_t(bonusID)].get()) card->SetActive(true);
    } else {
        LogError("DailyBonus: no claim card for day " + std::to_string(bonusID));
    }
    // With seven days, claiming index 5 stores 6. Claiming index 6 stores no new number but
    // removes the stamp, and without a stamp StartTheProcess offers bonus 0 whatever number is
    // stored.
    if (size_t(bonusID) + 1 < dailyBonuses.size())
        Constants::SetDailyBonusNumber(bonusID + 1);
    else
        Prefs::DeleteKey(Constants::DAILY_BONUS_LAST_TIME);  // the last day: the next showing starts again
    if (GameObject* ui = dailyBonusUIObject.get()) ui->SetActive(false);
}

}  // namespace tabby::game

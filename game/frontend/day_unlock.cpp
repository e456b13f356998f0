/*
 * Counts down from the shared day anchor to a mode's unlock. Awake reads the anchor once, and
 * Update measures against that copy about once a second, refreshing the caption. At zero it stores
 * the unlock and switches its own object off.
 */
#include "game/frontend/day_unlock.h"

#include "engine/core/clock.h"
#include "engine/core/localization.h"
#include "engine/core/transform.h"
#include "engine/prefs/prefs.h"
#include "game/core/pref_keys.h"
#include "game/frontend/constants.h"
#include "game/frontend/lockable_button.h"

namespace tabby::game {

void DayUnlock::Awake() {
    if (!instance) instance = Ref<DayUnlock>(this);
    GetTheTimeDifference();
}

// Only the countdown that holds the instance clears it, so destroying another one leaves it valid.
void DayUnlock::OnDestroy() {
    if (instance.get() == this) instance = nullptr;
}

const char* DayUnlock::unlockKey() const { return mode5 ? PrefKeys::UnlockMode5 : PrefKeys::UnlockMode2; }

void DayUnlock::GetTheTimeDifference() {
    currentDate = DateTime::Now();
    anchor_ = ReadDayAnchor(currentDate);
    bonusTimeDifference = currentDate - anchor_;
    isNotFirstTime = true;
    timespent = Time::timeD() - 1;
    // An anchor at least 24 hours old lets the calendar be shown again.
    if (bonusTimeDifference.Days() > 0) Constants::SetDailyBonusDontShowAgain(1);
}

void DayUnlock::Update() {
    if (!isNotFirstTime || !SecondHasPassed(timespent)) return;
    // For mode 2, an anchor at 09:00 read at 09:04:30 leaves 00:05:30.
    bonusTime = (anchor_ + (mode5 ? kMode5Delay : kMode2Delay)) - DateTime::Now();
    // A key already at 1 skips this block, so the dialog is not shown again.
    if (bonusTime.TotalSeconds() <= 0 && Prefs::GetInt(unlockKey(), 0) != 1) {
        Prefs::SetInt(unlockKey(), 1);
        if (Transform* parent = transform()->parent()) SetButtonInteractable(parent->gameObject(), true);
        if (GameObject* dialog = ModeUnlockDialog.get()) dialog->SetActive(true);
        gameObject()->SetActive(false);
    }
    // "UNLOCKS IN" in the chosen language, the time left on the line below.
    nextBonusTimer = Localization::Translate(kCaption);
    nextBonusTimer += '\n';
    nextBonusTimer += TimerCaption(bonusTime);
    if (Text* t = timerText.get()) t->SetText(nextBonusTimer);
}

}  // namespace tabby::game

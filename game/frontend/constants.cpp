/*
 * Binds the bonus clocks' keys to the preference store. Every accessor hands its key straight to
 * Prefs, with no cached copy and no range check here. Callers must therefore check what they read,
 * as the calendar does with its stored day number.
 */
#include "game/frontend/constants.h"

#include "engine/prefs/prefs.h"
#include "game/core/pref_keys.h"

namespace tabby::game {

// These strings are built during static initialization, so a static initializer in another source
// file may run before them and must not read them.
const std::string Constants::DAILY_BONUS_DONT_SHOW_AGAIN = PrefKeys::DailyBonusDontShowAgain;
const std::string Constants::DAILY_BONUS_NUMBER = PrefKeys::DailyBonusNumber;
const std::string Constants::DAILY_BONUS_LAST_TIME = PrefKeys::DailyBonusLastTime;
const std::string Constants::HOURLY_BONUS_LAST_TIME = PrefKeys::HourlyBonusLastTime;
const std::string Constants::MUD_UNLOCK_TIME = PrefKeys::MudUnlockTime;

void Constants::SetDailyBonusDontShowAgain(int value) { Prefs::SetInt(DAILY_BONUS_DONT_SHOW_AGAIN, value); }
int Constants::GetDailyBonusDontShowAgain() {
    return Prefs::GetInt(DAILY_BONUS_DONT_SHOW_AGAIN, PrefKeys::DailyBonusDontShowAgainDefault);
}
void Constants::SetDailyBonusNumber(int value) { Prefs::SetInt(DAILY_BONUS_NUMBER, value); }
int Constants::GetDailyBonusNumber() { return Prefs::GetInt(DAILY_BONUS_NUMBER, 0); }
void Constants::SetDailyBonusLastTime(const std::string& value) { Prefs::SetString(DAILY_BONUS_LAST_TIME, value); }
// An empty result does not tell a missing stamp from an empty one; ReadStamp asks HasKey first for
// that reason.
std::string Constants::GetDailyBonusLastTime() { return Prefs::GetString(DAILY_BONUS_LAST_TIME); }
void Constants::SetHourlyBonusLastTime(const std::string& value) { Prefs::SetString(HOURLY_BONUS_LAST_TIME, value); }
std::string Constants::GetHourlyBonusLastTime() { return Prefs::GetString(HOURLY_BONUS_LAST_TIME); }
void Constants::SetMudRaceUnlockTime(const std::string& value) { Prefs::SetString(MUD_UNLOCK_TIME, value); }
std::string Constants::GetMudRaceUnlockTime() { return Prefs::GetString(MUD_UNLOCK_TIME); }

}  // namespace tabby::game

// Constants: the preference keys of the bonus clocks (the daily calendar, the hourly chest
// and the day anchor the mode countdowns count from), each with its accessors: plain reads
// and writes of the store. Dates are stamps (see date_stamp.h); an absent stamp reads as "".
//
// "DAILY_BONUS_DONT_SHOW_AGAIN" = 1 means the calendar MAY be shown (despite its name): a
// claim writes 0, and a clock that finds a whole day since its reference date writes 1 again.
#pragma once
#include <string>

namespace tabby::game {

class Constants {
public:
    static const std::string DAILY_BONUS_DONT_SHOW_AGAIN;  // int, 1
    static const std::string DAILY_BONUS_NUMBER;           // int, 0: index of the next bonus
    static const std::string DAILY_BONUS_LAST_TIME;        // stamp of the last daily claim
    static const std::string HOURLY_BONUS_LAST_TIME;       // stamp of the last hourly claim
    static const std::string MUD_UNLOCK_TIME;              // stamp: the day anchor

    static void SetDailyBonusDontShowAgain(int value);
    static int GetDailyBonusDontShowAgain();
    static void SetDailyBonusNumber(int value);
    static int GetDailyBonusNumber();
    static void SetDailyBonusLastTime(const std::string& value);
    static std::string GetDailyBonusLastTime();
    static void SetHourlyBonusLastTime(const std::string& value);
    static std::string GetHourlyBonusLastTime();
    static void SetMudRaceUnlockTime(const std::string& value);
    static std::string GetMudRaceUnlockTime();
};

}  // namespace tabby::game

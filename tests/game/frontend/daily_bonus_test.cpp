// The daily calendar: when it shows and which day it offers (first launch, consecutive days,
// a missed day, the last day), what each bonus gives, the day anchor's rollover and its
// caption, damaged and future stamps, and bonus indexes the content gets wrong.
#include "game/frontend/daily_bonus.h"

#include <gtest/gtest.h>

#include "bonus_fixture.h"
#include "engine/prefs/prefs.h"

namespace tabby::game::testing {
namespace {

using DailyBonusCalendar = BonusFixture;

constexpr int64_t kHour = 3600;

TEST_F(DailyBonusCalendar, FirstLaunchOffersTheFirstDayPulsingAfterOneSecond) {
    LoadScene();
    world->RunSeconds(0.9);
    EXPECT_FALSE(calendarDialog->activeSelf());
    world->RunSeconds(0.3);
    ASSERT_TRUE(calendarDialog->activeSelf());
    EXPECT_EQ(remainingDays->text, "6");
    ExpectOnlyPressable(0);
    EXPECT_FLOAT_EQ(alpha(0), 1);
    for (int i = 1; i < kDays; ++i) {
        EXPECT_FLOAT_EQ(alpha(i), DailyBonus::kFadedAlpha) << i;
        // Every image of the day's button is faded, not only its own.
        EXPECT_FLOAT_EQ(dayButton(i)->transform()->GetChild(0)->gameObject()->GetComponent<Image>()->color.a,
                        DailyBonus::kFadedAlpha);
    }
    world->RunSeconds(0.5);
    const float s = dayButton(0)->transform()->localScale().x;
    EXPECT_GT(s, 1.01f);
    EXPECT_LE(s, DailyBonus::kPulseScale + 1e-4f);
    EXPECT_FLOAT_EQ(dayButton(1)->transform()->localScale().x, 1);
    // The anchor of the bonus day is stamped on first use.
    EXPECT_TRUE(Prefs::HasKey("MUD_UNLOCK_TIME_"));
}

TEST_F(DailyBonusCalendar, ConsecutiveDaysWalkTheCalendarAndAMissedDayStartsItAgain) {
    device.fake.nowSeconds = At(2026, 3, 2, 10);
    VisitMenu();
    calendar->GiveBonus(0);
    EXPECT_EQ(Prefs::GetInt("DAILY_BONUS_NUMBER_"), 1);
    EXPECT_EQ(Prefs::GetInt("claim"), 1);
    EXPECT_EQ(Prefs::GetInt("DAILY_BONUS_DONT_SHOW_AGAIN"), 0);
    EXPECT_FALSE(calendarDialog->activeSelf());
    EXPECT_TRUE(claimDialog->activeSelf());
    EXPECT_TRUE(cards[0]->activeSelf());
    EXPECT_FALSE(cards[1]->activeSelf());
    EXPECT_EQ(coins(), 100);

    // Later the same day the calendar stays hidden.
    Advance(2 * kHour);
    VisitMenu();
    EXPECT_FALSE(calendarDialog->activeSelf());

    // The next day at 11:00 (one whole day after the claim): day 2, pressable, since the
    // anchor has rolled over and cleared the claim flag.
    device.fake.nowSeconds = At(2026, 3, 3, 11);
    VisitMenu();
    ASSERT_TRUE(calendarDialog->activeSelf());
    EXPECT_EQ(calendar->currentBonusIndex(), 1);
    EXPECT_EQ(remainingDays->text, "5");
    EXPECT_EQ(Prefs::GetInt("claim"), 0);
    ExpectOnlyPressable(1);
    calendar->GiveBonus(1);
    EXPECT_EQ(Prefs::GetInt("unlock_mode2"), 1);

    // Two days later (49 hours): the calendar starts again from the first day.
    Advance(49 * kHour);
    VisitMenu();
    world->RunSeconds(1.1);  // the reset offers the first day one second later
    ASSERT_TRUE(calendarDialog->activeSelf());
    EXPECT_EQ(calendar->currentBonusIndex(), 0);
    EXPECT_EQ(Prefs::GetInt("DAILY_BONUS_NUMBER_"), 0);
    EXPECT_FALSE(Prefs::HasKey("DAILY_BONUS_LAST_TIME_"));
    ExpectOnlyPressable(0);
}

TEST_F(DailyBonusCalendar, AfterTheLastDayTheNextDayStartsFromTheFirst) {
    for (int day = 0; day < kDays; ++day) {
        VisitMenu();
        ASSERT_TRUE(calendarDialog->activeSelf()) << "day " << day;
        ASSERT_EQ(calendar->currentBonusIndex(), day);
        calendar->GiveBonus(day);
        Advance(25 * kHour);
    }
    // The last claim removed the stored claim, so the next showing starts at the first day.
    EXPECT_FALSE(Prefs::HasKey("DAILY_BONUS_LAST_TIME_"));
    EXPECT_EQ(coins(), 100 + 300);
    VisitMenu();
    ASSERT_TRUE(calendarDialog->activeSelf());
    EXPECT_EQ(calendar->currentBonusIndex(), 0);
    EXPECT_EQ(remainingDays->text, "6");
}

TEST_F(DailyBonusCalendar, EachBonusPaysOrUnlocks) {
    struct Case {
        int day;
        std::vector<const char*> keys;
        const char* log;  // nullptr: none
    } cases[] = {
        {1, {"unlock_mode2"}, "Mode 2 Unlocked on Day 2"},
        {2,
         {"GLASSES_UNLOCK_STATUS_1", "GLASSES_UNLOCK_STATUS_2", "HAT_UNLOCK_STATUS_1", "HAT_UNLOCK_STATUS_2"},
         "Unlocked 2 Glasses on Day 3"},
        {3, {"char_unlock2", "char_unlock3"}, "Unlocked Two Cats on Day 4"},
        {5, {"unlock_mode3"}, "Mode 3 Unlocked on Day 6"},
        {6,
         {"char_unlock1", "char_unlock2", "char_unlock3", "char_unlock4", "char_unlock5", "char_unlock6",
          "char_unlock7", "char_unlock8", "char_unlock9"},
         nullptr},
    };
    VisitMenu();
    for (const Case& c : cases) {
        store.DeleteAll();
        logs.clear();
        calendar->GiveBonus(c.day);
        for (const char* k : c.keys) EXPECT_EQ(Prefs::GetInt(k), 1) << k;
        EXPECT_EQ(Prefs::GetInt("claim"), 1);
        EXPECT_EQ(coins(), 0);
        EXPECT_FALSE(Prefs::HasKey("char_unlock0"));
        if (c.log) EXPECT_TRUE(logs.contains(c.log)) << c.log;
    }
    // A coin bonus adds to the wallet: 250 + 100.
    Prefs::SetInt("totalCoins_Earned", 250);
    calendar->GiveBonus(0);
    EXPECT_EQ(coins(), 350);
}

TEST_F(DailyBonusCalendar, TheAnchorRollsOverADayAfterItWasStamped) {
    VisitMenu();
    calendar->GiveBonus(0);
    const std::string anchor = Prefs::GetString("MUD_UNLOCK_TIME_");
    // 5 h 3 min 9 s before the rollover, while still in the menu: all days shut.
    device.fake.nowSeconds = At(2026, 3, 3, 10) - (5 * kHour + 3 * 60 + 9);
    world->RunSeconds(1.1);
    EXPECT_EQ(timer->text, "05:03:09");
    ExpectOnlyPressable(-1);
    device.fake.nowSeconds = At(2026, 3, 3, 10, 0, 1);
    world->RunSeconds(1.1);
    EXPECT_EQ(Prefs::GetInt("claim"), 0);
    EXPECT_NE(Prefs::GetString("MUD_UNLOCK_TIME_"), anchor);
    DateTime stamped;
    ASSERT_TRUE(DateStamp::Decode(Prefs::GetString("MUD_UNLOCK_TIME_"), stamped));
    EXPECT_EQ(stamped, DateTime::Now());
    EXPECT_EQ(timer->text, "24:00:00");
    Advance(1);
    world->RunSeconds(1.1);
    EXPECT_EQ(timer->text, "23:59:59");
}

TEST_F(DailyBonusCalendar, ADamagedClaimStampStartsAgainAndAFutureOneCountsFromNow) {
    Prefs::SetString("DAILY_BONUS_LAST_TIME_", "yesterday");
    Prefs::SetInt("DAILY_BONUS_NUMBER_", 3);
    Prefs::SetString("MUD_UNLOCK_TIME_", "12:00");
    VisitMenu();
    ASSERT_TRUE(calendarDialog->activeSelf());
    EXPECT_EQ(calendar->currentBonusIndex(), 0);
    EXPECT_EQ(logs.count("\"DAILY_BONUS_LAST_TIME_\" is damaged"), 1);
    DateTime t;
    EXPECT_TRUE(DateStamp::Decode(Prefs::GetString("MUD_UNLOCK_TIME_"), t));

    // A claim three days ahead (the clock was set back): counted as a claim now, so the
    // calendar waits one day, not four, and then offers the next day.
    store.DeleteAll();
    WriteStamp("DAILY_BONUS_LAST_TIME_", DateTime::Now() + TimeSpan::FromDays(3));
    Prefs::SetInt("DAILY_BONUS_NUMBER_", 2);
    Prefs::SetInt("DAILY_BONUS_DONT_SHOW_AGAIN", 1);
    VisitMenu();
    EXPECT_FALSE(calendarDialog->activeSelf());
    Advance(25 * kHour);
    VisitMenu();
    ASSERT_TRUE(calendarDialog->activeSelf());
    EXPECT_EQ(calendar->currentBonusIndex(), 2);
}

TEST_F(DailyBonusCalendar, IndexesOutsideTheCalendarAreLoggedAndIgnored) {
    cardCount = 3;  // fewer cards than days
    Prefs::SetInt("DAILY_BONUS_NUMBER_", 12);
    WriteStamp("DAILY_BONUS_LAST_TIME_", DateTime::Now() + TimeSpan::FromHours(-25));
    VisitMenu();
    // A stored day past the calendar starts it from the first.
    EXPECT_EQ(calendar->currentBonusIndex(), 0);
    EXPECT_TRUE(logs.contains("is not in the calendar"));
    for (int bad : {-1, kDays}) {
        calendar->GiveBonus(bad);
        EXPECT_TRUE(logs.contains("GiveBonus(" + std::to_string(bad) + ") names no day"));
    }
    EXPECT_EQ(Prefs::GetInt("claim"), 0);
    EXPECT_TRUE(calendarDialog->activeSelf());
    calendar->GiveBonus(5);  // no card for it: the unlock still happens
    EXPECT_TRUE(logs.contains("no claim card for day 5"));
    EXPECT_EQ(Prefs::GetInt("unlock_mode3"), 1);
    EXPECT_TRUE(claimDialog->activeSelf());
}

}  // namespace
}  // namespace tabby::game::testing

// The hourly chest's clock on the menu: no claim stored (always open), the caption and the
// picture an hour after a claim, a claim through the dialog's Collect (coins, stamp, clock
// restarted), the kept instance across menu visits, and a claim stamped in the future.
#include "game/frontend/hourly_bonus.h"

#include <gtest/gtest.h>

#include "engine/core/localization.h"
#include "game/frontend/constants.h"
#include "game/frontend/date_stamp.h"
#include "game/frontend/hourly_bonus_reward.h"
#include "game/level/my_store_handler.h"
#include "menu_fixture.h"

namespace tabby::game::testing {
namespace {

class HourlyBonusClockTest : public MenuFixture {
protected:
    HourlyBonus* clock = nullptr;
    HourlyBonusReward* reward = nullptr;

    // A menu visit with the persistent clock and wallet (created once, kept afterwards).
    void Visit() {
        LoadMenu();
        if (!HourlyBonus::instance) {
            world->CreateObject("Wallet")->AddComponent<MyStoreHandler>();
            world->CreateObject("Hourly Clock")->AddComponent<HourlyBonus>();
        }
        clock = HourlyBonus::instance.get();
        reward = hourlyDialog->AddComponent<HourlyBonusReward>();
        reward->coins = 75;
        world->RunSeconds(1.1);  // the clock shows itself once a second
    }
    std::string caption() { return menu->hourlyBonusTimer->text; }
    const Sprite* picture() { return menu->hourlyBonusImageComponent->sprite.get(); }
    // Presses the hourly button and waits out the chest's opening.
    bool OpenChest() {
        menu->GiveHourlyBonus();
        world->RunSeconds(2.3);
        return hourlyDialog->activeSelf();
    }
};

TEST_F(HourlyBonusClockTest, WithoutAClaimTheChestOpensOnEveryPress) {
    Visit();
    EXPECT_EQ(clock->RemainingTime(), 0);
    EXPECT_EQ(HourlyBonusClock::Current(), clock);
    EXPECT_TRUE(OpenChest());
    hourlyDialog->SetActive(false);
    EXPECT_TRUE(OpenChest());
}

TEST_F(HourlyBonusClockTest, CaptionAndPictureAnHourAfterAClaim) {
    WriteStamp(Constants::HOURLY_BONUS_LAST_TIME, DateTime::Now() + TimeSpan::FromMinutes(-59));
    Visit();
    EXPECT_EQ(caption(), "00:01:00");
    EXPECT_EQ(picture(), &bonusOff);
    EXPECT_NEAR(clock->RemainingTime(), 60, 1e-9);
    EXPECT_FALSE(OpenChest());
    device.fake.Advance(2 * 60);  // 61 minutes after the claim
    world->RunSeconds(1.1);
    EXPECT_EQ(caption(), "COLLECT BONUS");
    EXPECT_EQ(picture(), &bonusOn);
    EXPECT_TRUE(OpenChest());
}

TEST_F(HourlyBonusClockTest, TheCollectCaptionIsInTheChosenLanguageAndFollowsAChange) {
    Localization::SetTables(
        {{"en", "English", {{"collect", "COLLECT BONUS"}}}, {"ja", "日本語", {{"collect", "ボーナスを もらう"}}}});
    Localization::SetLanguage(1);
    WriteStamp(Constants::HOURLY_BONUS_LAST_TIME, DateTime::Now() + TimeSpan::FromMinutes(-61));
    Visit();
    EXPECT_EQ(caption(), "ボーナスを もらう");
    Localization::SetLanguage(0);
    world->RunSeconds(1.1);
    EXPECT_EQ(caption(), "COLLECT BONUS");
    Localization::Reset();
}

TEST_F(HourlyBonusClockTest, CollectPaysStampsAndShutsTheChestForAnHour) {
    Prefs::SetInt("totalCoins_Earned", 20);
    Visit();
    ASSERT_TRUE(OpenChest());
    EXPECT_EQ(reward->coinsText.get(), nullptr);
    reward->Collect();
    EXPECT_EQ(Prefs::GetInt("totalCoins_Earned"), 95);
    EXPECT_FALSE(hourlyDialog->activeSelf());
    DateTime claimed;
    ASSERT_TRUE(DateStamp::Decode(Prefs::GetString("HOURLY_BONUS_LAST_TIME_"), claimed));
    EXPECT_EQ(claimed, DateTime::Now());
    // Shut at once, before the clock's next update.
    EXPECT_NEAR(clock->RemainingTime(), 3600, 1e-9);
    EXPECT_FALSE(OpenChest());
    EXPECT_EQ(caption(), "01:00:00");

    // Twice in the same hour: still shut; a new visit of the menu keeps the same clock.
    device.fake.Advance(30 * 60);
    Visit();
    EXPECT_EQ(HourlyBonus::instance.get(), clock);
    EXPECT_EQ(world->FindObjectsOfType<HourlyBonus>().size(), 1u);
    EXPECT_EQ(caption(), "00:30:00");
    EXPECT_FALSE(OpenChest());
    device.fake.Advance(31 * 60);
    world->RunSeconds(1.1);
    EXPECT_TRUE(OpenChest());
    reward->Collect();
    EXPECT_EQ(Prefs::GetInt("totalCoins_Earned"), 170);
}

TEST_F(HourlyBonusClockTest, AClaimADayAgoAllowsTheCalendarAndAFutureClaimCountsFromNow) {
    Prefs::SetInt("DAILY_BONUS_DONT_SHOW_AGAIN", 0);
    WriteStamp(Constants::HOURLY_BONUS_LAST_TIME, DateTime::Now() + TimeSpan::FromHours(-26));
    Visit();
    EXPECT_EQ(Prefs::GetInt("DAILY_BONUS_DONT_SHOW_AGAIN"), 1);
    EXPECT_EQ(caption(), "COLLECT BONUS");

    // The device clock set back a day after a claim: one hour from now, not 25.
    WriteStamp(Constants::HOURLY_BONUS_LAST_TIME, DateTime::Now() + TimeSpan::FromDays(1));
    clock->GetTheTimeDifference();
    EXPECT_NEAR(clock->RemainingTime(), 3600, 1e-9);
    EXPECT_EQ(Prefs::GetString("HOURLY_BONUS_LAST_TIME_"), DateStamp::Encode(DateTime::Now()));
}

}  // namespace
}  // namespace tabby::game::testing

// The end-of-level ad sequence: countdown, rewarded interstitial, No thanks, rewarded videos
// for double coins, and the coin count-up, on the simulated ad service.
#include <limits>

#include "level_fixture.h"

namespace tabby::game::testing {
namespace {

// Helpers for driving the ad service: one gets a rewarded video on screen, one counts banner
// requests, one spells out the label texts a count-up should pass through.
class Rewards : public LevelTest {
protected:
    // Presses a rewarded-video button until a video shows (a press with none loaded starts a load).
    void ShowVideo(const std::function<void()>& press) {
        // Tries up to 40 times, a quarter of a second apart, so a load gets at most 10 seconds.
        // The second check skips the wait once a video is up, so no time passes between the show
        // and the test's next step.
        for (int i = 0; i < 40 && !ads.CurrentShownAd(); ++i) {
            press();
            if (!ads.CurrentShownAd()) Seconds(0.25);
        }
        ASSERT_TRUE(ads.CurrentShownAd());
    }
    // Counts requests made since the start, not banners on screen, so tests take the number before
    // an action and compare the difference.
    int LargeBannerRequests() const {
        int n = 0;
        for (auto& r : ads.Requests()) n += r.format == AdFormat::Banner && r.unitId == "big-1";
        return n;
    }
    // Adds the final value separately because it is usually off the step grid: CountUp(10, 2360,
    // 50, 2400) gives 10, 60, ..., 2360 and then 2400, where a further step would overshoot to
    // 2410.
    static Strings CountUp(int from, int to, int step, int final) {
        Strings s;
        for (int i = from; i <= to; i += step) s.push_back(std::to_string(i));
        s.push_back(std::to_string(final));
        return s;
    }
};

TEST_F(Rewards, DoubleCoinsByVideoDoublesTheWholeBalanceAndCountsItUp) {
    MakeAds();
    MakeWallet(1200);
    auto* c = LoadAndStart();
    ShowVideo([&] { c->showRewardedAd(); });
    EXPECT_TRUE(c->isCoins);
    // The reward has to come before the close: closing alone pays nothing, as the tests on early
    // closing show. The frames after it let the result reach the controller.
    ads.Reward();
    ads.Close();
    Frames(2);
    EXPECT_EQ(Prefs::GetInt("totalCoins_Earned"), 2400);
    EXPECT_EQ(c->coinstemp, 2400);
    EXPECT_FALSE(c->isCoins);
    EXPECT_EQ(c->Total_coins_Gp->text, "");
    EXPECT_EQ(RecordTexts(c->Total_coins_Gp, 8), CountUp(10, 2360, 50, 2400));
}

// The 500 for completing is stored before the video, so doubling covers it too: 0 + 500 = 500,
// then 1000.
TEST_F(Rewards, ACompletedLevelThenDoubledGivesAThousandFromNothing) {
    MakeAds();
    MakeWallet(0);
    auto* c = LoadAndStart();
    c->level_complete_dailoug(0);
    EXPECT_EQ(Prefs::GetInt("totalCoins_Earned"), 500);
    ShowVideo([&] { c->showRewardedAd(); });
    ads.Reward();
    ads.Close();
    Frames(2);
    EXPECT_EQ(Prefs::GetInt("totalCoins_Earned"), 1000);
}

TEST_F(Rewards, DoublingSaturatesInsteadOfTurningNegative) {
    // Half the largest int is 1073741823; with 10 more, doubling would give 2147483666, which is
    // 19 above the limit of 2147483647. The balance must stop at the limit, and the level's pay
    // added afterwards must leave it there.
    MakeWallet(std::numeric_limits<int>::max() / 2 + 10);
    auto* c = LoadAndStart();
    c->onRewardGranted();
    EXPECT_EQ(Prefs::GetInt("totalCoins_Earned"), std::numeric_limits<int>::max());
    c->level_complete_dailoug(0);
    EXPECT_EQ(Prefs::GetInt("totalCoins_Earned"), std::numeric_limits<int>::max());
}

// Checks the three things a skip would change: the balance, the stored skip mark and the
// controller, which stays the same object because no scene was loaded.
TEST_F(Rewards, AVideoClosedEarlyChangesNothing) {
    MakeAds();
    MakeWallet(300);
    auto* c = LoadAndStart();
    ShowVideo([&] { c->showRewardedAdforSkipLevel(); });
    ads.Close();
    Frames(3);
    EXPECT_EQ(Prefs::GetInt("totalCoins_Earned"), 300);
    EXPECT_FALSE(Prefs::HasKey("Coming_GP1"));
    EXPECT_EQ(Controller(), c);
}

TEST_F(Rewards, SkipByVideoSkipsTheLevel) {
    MakeAds();
    // Level 2 is both the chosen and the highest unlocked level, so skipping it has to unlock
    // level 3. The different controller at the end shows that the scene was loaded again.
    Prefs::SetInt("Selected_level_mode1", 2);
    Prefs::SetInt("unlockLevel_mode1", 2);
    auto* c = LoadAndStart();
    ShowVideo([&] { c->showRewardedAdforSkipLevel(); });
    ads.Reward();
    ads.Close();
    Frames(3);
    EXPECT_EQ(Prefs::GetInt("unlockLevel_mode1"), 3);
    EXPECT_EQ(Prefs::GetString("Coming_GP1"), "Yes");
    EXPECT_EQ(CountEvent("SkippedLevel_GP_1_2"), 1);
    ASSERT_NE(Controller(), nullptr);
    EXPECT_NE(Controller(), c);
}

// No thanks marks the coins video as pending; a skip video asked for afterwards still skips,
// and a double-coins video asked for after a skip video doubles.
TEST_F(Rewards, TheVideoAskedForLastDecidesWhatItPays) {
    // The pending kind of reward is kept in flags on the controller, so each request must clear
    // the flag of the other kind. The test sets the wrong flag first in both directions and checks
    // that the later request wins.
    MakeAds();
    MakeWallet(300);
    Prefs::SetInt("Selected_level_mode1", 2);
    Prefs::SetInt("unlockLevel_mode1", 2);
    auto* c = LoadAndStart();
    c->level_fail_dailoug(0);
    c->nothanks();
    EXPECT_TRUE(c->isCoins);
    ShowVideo([&] { c->showRewardedAdforSkipLevel(); });
    EXPECT_FALSE(c->isCoins);
    ads.Reward();
    ads.Close();
    Frames(3);
    EXPECT_EQ(Prefs::GetInt("totalCoins_Earned"), 300) << "the skip video pays no coins";
    EXPECT_EQ(Prefs::GetInt("unlockLevel_mode1"), 3);
    EXPECT_EQ(Prefs::GetString("Coming_GP1"), "Yes");

    // The skip loaded the scene again, so the controller is fetched anew and given time to start
    // before the second half, which doubles 300 to 600.
    c = Controller();
    Seconds(3);
    c->isSkipLevel = true;  // a skip video asked for and not watched
    ShowVideo([&] { c->showRewardedAd(); });
    EXPECT_FALSE(c->isSkipLevel);
    ads.Reward();
    ads.Close();
    Frames(3);
    EXPECT_EQ(Prefs::GetInt("totalCoins_Earned"), 600);
    EXPECT_EQ(Controller(), c) << "no skip";
}

// At time scale 0.001 game time nearly stops; the countdown and the count-up run in real time.
TEST_F(Rewards, CountdownAndCountUpKeepTheirPaceWhileTheGameIsFrozen) {
    MakeAds();
    MakeWallet(700);
    auto* c = LoadAndStart();
    c->level_complete_dailoug(0);  // pays 500 and starts the count-up towards 1200
    struct Seen {
        std::string text;
        double at;
    };
    std::vector<Seen> countdown, countUp;
    const double start = Time::realtimeD();
    std::string lastTimer, lastCoins;
    // Nine seconds at 60 frames each, sampled after every single frame so that no label text is
    // missed. An entry is recorded only when the text differs from the last one, and the
    // assignment inside the braces remembers it for the next comparison.
    for (int i = 0; i < 60 * 9; ++i) {
        Frames(1);
        if (c->timer_text->text != lastTimer)
            countdown.push_back({lastTimer = c->timer_text->text, Time::realtimeD() - start});
        if (c->Total_coins_Gp->text != lastCoins)
            countUp.push_back({lastCoins = c->Total_coins_Gp->text, Time::realtimeD() - start});
    }
    EXPECT_NEAR(Time::timeScale(), 0.001f, 1e-7);
    ASSERT_EQ(countdown.size(), 5u);
    // Expects 5 at one second, 4 at two, and so on to 1 at five seconds.
    for (int i = 0; i < 5; ++i) {
        EXPECT_EQ(countdown[size_t(i)].text, std::to_string(5 - i));
        EXPECT_NEAR(countdown[size_t(i)].at, 1.0 + i, 0.05) << "one per real second after the 1 s delay";
    }
    ASSERT_FALSE(countUp.empty());
    EXPECT_EQ(countUp.front().text, "10");
    EXPECT_NEAR(countUp.front().at, 4.0, 0.05);
    EXPECT_EQ(countUp.back().text, "1200");
    EXPECT_EQ(countUp.size(), 25u);  // 10, 60, ..., 1160, then 1200
    // Twenty-five texts at no more than 0.05 s each take 1.25 s, so the count-up has to end before
    // 5.25 s.
    EXPECT_LT(countUp.back().at, 4.0 + 25 * 0.05);
    EXPECT_FALSE(c->rewarded_interstitial_dialoug->activeSelf()) << "hidden when the ad is requested";
}

TEST_F(Rewards, TheRewardedInterstitialAfterTheCountdownDoublesTheWallet) {
    MakeAds();
    MakeWallet(100);
    auto* c = LoadAndStart();
    c->level_fail_dailoug(0);  // a failure pays nothing but the ad sequence runs the same
    // One second of delay and five of countdown make 6 s; the rest is a margin past the exact
    // moment.
    Seconds(6.05);
    ASSERT_TRUE(ads.CurrentShownAd());
    EXPECT_EQ(ads.CurrentShownAd()->format, AdFormat::RewardedInterstitial);
    const int before = LargeBannerRequests();
    ads.Reward();
    ads.Close();
    Frames(3);
    EXPECT_EQ(Prefs::GetInt("totalCoins_Earned"), 200);
    Seconds(1.05);
    EXPECT_EQ(LargeBannerRequests(), before + 1) << "the medium rectangle 1 s after the request";
}

TEST_F(Rewards, AnInterstitialClosedBeforeItsRewardPaysNothing) {
    MakeAds();
    MakeWallet(100);
    auto* c = LoadAndStart();
    c->level_fail_dailoug(0);
    Seconds(6.05);
    ASSERT_TRUE(ads.CurrentShownAd());
    ads.Close();
    Frames(3);
    EXPECT_EQ(Prefs::GetInt("totalCoins_Earned"), 100);
}

TEST_F(Rewards, NoThanksEndsTheCountdownWithoutAnAdAndShowsTheBannerOnce) {
    MakeAds();
    auto* c = LoadAndStart();
    c->level_complete_dailoug(0);
    // Stops in the middle of the countdown, after its 1 s delay and well before its end at 6 s, so
    // that No thanks has something to interrupt.
    Seconds(2.5);
    EXPECT_TRUE(c->rewarded_interstitial_dialoug->activeSelf());
    // Taken before No thanks because that call itself leads to the one banner request; the showAds
    // call after it must add none.
    const int before = LargeBannerRequests();
    c->nothanks();
    EXPECT_TRUE(c->nothank_bool);
    EXPECT_FALSE(c->rewarded_interstitial_dialoug->activeSelf());
    EXPECT_TRUE(c->displayAdsOnce);
    EXPECT_TRUE(c->isCoins);
    EXPECT_EQ(Prefs::GetInt("ChartBoastPart"), 1);
    c->showAds();  // a minigame's end asks again: nothing more
    Seconds(6);
    EXPECT_FALSE(ads.CurrentShownAd()) << "no rewarded interstitial";
    EXPECT_EQ(LargeBannerRequests(), before + 1);
}

TEST_F(Rewards, LeavingTheSceneHidesTheLargeBanner) {
    MakeAds();
    auto* c = LoadAndStart();
    c->showAds();
    Seconds(1);
    bool rect = false;
    // Gathers over all visible banners, since other sizes may be showing at the same time.
    for (auto& b : ads.VisibleBanners()) rect |= b.size == AdSize::MediumRectangle();
    EXPECT_TRUE(rect);
    c->home();
    Frames(3);
    for (auto& b : ads.VisibleBanners()) EXPECT_FALSE(b.size == AdSize::MediumRectangle());
}

}  // namespace
}  // namespace tabby::game::testing

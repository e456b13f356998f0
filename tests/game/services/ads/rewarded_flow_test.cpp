// The rewarded-video contract, interstitials and rewarded interstitials, through the facade.
#include <gtest/gtest.h>

#include <thread>

#include "ads_fixture.h"

namespace tabby::game::testing {
namespace {

struct Counts {
    int granted = 0;
    int dismissed = 0;
};

class CountingHandler : public IRewardedInterstitialHandler {
public:
    Counts counts;
    void onRewardGranted() override { ++counts.granted; }
    void onRewardAdDismissedBeforeGrant() override { ++counts.dismissed; }
};

// A handler that is a component, as the gameplay controller is.
class HandlerComponent : public Behaviour, public IRewardedInterstitialHandler {
public:
    int calls = 0;
    void onRewardGranted() override { ++calls; }
    void onRewardAdDismissedBeforeGrant() override { ++calls; }
    TABBY_COMPONENT(HandlerComponent)
};

class RewardedTest : public AdsTest {
protected:
    // Presses a rewarded-video button until a video is on screen (a press with none loaded
    // only starts a load).
    void ShowVideo(std::function<void()> onReward) {
        // At most 120 presses a quarter of a second apart, 30 seconds of virtual time, so a unit
        // that never fills ends in the failure below instead of an endless loop.
        for (int i = 0; i < 120 && !ads.CurrentShownAd(); ++i) {
            ZelkAdsManager::ShowRewardedAd(onReward, nullptr);
            if (!ads.CurrentShownAd()) Seconds(0.25);
        }
        // A failed ASSERT leaves only this helper; the calling test goes on.
        ASSERT_TRUE(ads.CurrentShownAd());
        Frames(1);
    }
};

TEST_F(RewardedTest, NoVideoLoadedRunsTheNoVideoActionInsideTheCallAndStartsALoad) {
    // All three ids fail, so the load started by initialization finds no video anywhere in the
    // list. The one-second wait covers three failures of 0.1 seconds each.
    SetUnits({{"rewarded-1", AdOutcome::Fail(0.1)},
              {"rewarded-2", AdOutcome::Fail(0.1)},
              {"rewarded-3", AdOutcome::Fail(0.1)}});
    Initialized();
    Seconds(1);
    // From here on the first id fills, so the next press finds nothing but starts a load that
    // succeeds.
    SetUnits({{"rewarded-1", AdOutcome::Fill(0.5)}});
    const size_t before = Requested(AdFormat::Rewarded).size();

    int noVideo = 0, rewards = 0;
    ZelkAdsManager::ShowRewardedAd([&] { ++rewards; }, [&] { ++noVideo; });
    EXPECT_EQ(noVideo, 1) << "runs before the call returns";
    EXPECT_EQ(Requested(AdFormat::Rewarded).size(), before + 1) << "asking started a load";
    ZelkAdsManager::ShowRewardedAd([&] { ++rewards; }, nullptr);  // null no-video action: nothing
    Seconds(0.6);

    ZelkAdsManager::ShowRewardedAd([&] { ++rewards; }, [&] { ++noVideo; });
    EXPECT_EQ(noVideo, 1);
    ASSERT_TRUE(ads.CurrentShownAd());
    EXPECT_EQ(ads.CurrentShownAd()->format, AdFormat::Rewarded);
    ads.Reward();
    Frames(2);
    // Three presses passed a reward callback, yet the first two showed no video and their
    // callbacks must be dropped.
    EXPECT_EQ(rewards, 1) << "only the call that showed the video is rewarded";
}

TEST_F(RewardedTest, AnEarnedRewardRunsOnceOnTheMainThreadInTheFollowingUpdate) {
    Initialized();
    Seconds(0.5);
    int rewards = 0;
    std::thread::id rewardThread;
    ShowVideo([&] {
        ++rewards;
        rewardThread = std::this_thread::get_id();
    });
    const size_t requestsBefore = Requested(AdFormat::Rewarded).size();
    ASSERT_TRUE(ads.Reward());
    EXPECT_EQ(rewards, 0) << "never inside the service's notification";
    // Once the service is idle its notification has been delivered, yet the callback still waits.
    // isRewarded carries the reward over to the next update, which runs the callback on this
    // thread and clears the flag.
    ads.WaitIdle();
    EXPECT_EQ(rewards, 0);
    EXPECT_TRUE(AdMobManager::sharedManager()->isRewarded);
    Frames(1);
    EXPECT_EQ(rewards, 1);
    EXPECT_EQ(rewardThread, std::this_thread::get_id());
    EXPECT_FALSE(AdMobManager::sharedManager()->isRewarded);
    ads.Close();
    Seconds(1);
    EXPECT_EQ(rewards, 1);
    EXPECT_EQ(logs.count("Zelk Plugin:: AdMobManager:: Giving Reward"), 1);
    EXPECT_EQ(logs.count("HandleRewardedAdRewarded event received"), 1);
    EXPECT_TRUE(logs.contains("HandleRewardedAdClosed event received"));
    EXPECT_EQ(Requested(AdFormat::Rewarded).size(), requestsBefore + 1) << "the next video is loaded";
}

TEST_F(RewardedTest, TheVideoStaysOnScreenAfterTheRewardAndTheNextLoadsOnceItCloses) {
    Initialized();
    Seconds(0.5);
    int rewards = 0;
    ShowVideo([&] { ++rewards; });
    const size_t requests = Requested(AdFormat::Rewarded).size();
    ads.Reward();
    // A full second of frames after the reward gives a premature reload time to happen; the
    // request count must stand still until the close.
    Seconds(1);
    EXPECT_EQ(rewards, 1);
    ASSERT_TRUE(ads.CurrentShownAd()) << "the player is still watching: the reload must not destroy it";
    EXPECT_EQ(Requested(AdFormat::Rewarded).size(), requests);
    ads.Close();
    Frames(1);
    EXPECT_EQ(Requested(AdFormat::Rewarded).size(), requests + 1);

    // The same for an interstitial asked about while it is on screen.
    Seconds(0.6);
    ZelkAdsManager::ShowInterstitialAd();
    ASSERT_TRUE(ads.CurrentShownAd());
    const size_t inter = Requested(AdFormat::Interstitial).size();
    // The question is asked mid-show: it must answer no and must not replace the interstitial the
    // player is looking at.
    EXPECT_FALSE(AdMobManager::sharedManager()->isInterstitialAdAvailable());
    Frames(2);
    EXPECT_TRUE(ads.CurrentShownAd());
    ads.Close();
    Frames(1);
    EXPECT_EQ(Requested(AdFormat::Interstitial).size(), inter + 1);
}

TEST_F(RewardedTest, AVideoClosedEarlyRunsNothingAndTheNextRunsOnlyItsOwnCallback) {
    Initialized();
    Seconds(0.5);
    int first = 0, second = 0, noVideo = 0;
    ShowVideo([&] { ++first; });
    Seconds(1);
    // Closing without a reward must also retire the first callback, or the second video's reward
    // could run it.
    ASSERT_TRUE(ads.Close());  // before the reward time
    Seconds(1);
    EXPECT_EQ(first, 0);

    ShowVideo([&] { ++second; });
    ads.Reward();
    Seconds(0.5);
    ads.Close();
    Seconds(1);
    EXPECT_EQ(first, 0);
    EXPECT_EQ(second, 1);
    EXPECT_EQ(noVideo, 0);
}

TEST_F(RewardedTest, AVideoThatFailsToShowDeliversNothing) {
    Initialized();
    Seconds(0.6);
    int rewards = 0;
    // The video has loaded by now, so the press reaches the presentation step and fails there, not
    // for want of an ad.
    ads.FailShow("broken");
    ZelkAdsManager::ShowRewardedAd([&] { ++rewards; }, nullptr);
    Seconds(1);
    EXPECT_EQ(rewards, 0);
    EXPECT_TRUE(logs.contains("HandleRewardedAdFailedToShow event received with message: broken"));
}

TEST_F(RewardedTest, InterstitialShowsOnlyWhenLoadedAndTheNextLoadsAfterItCloses) {
    Initialized();
    ZelkAdsManager::ShowInterstitialAd();  // still loading: nothing shown
    EXPECT_FALSE(ads.CurrentShownAd());
    Seconds(0.6);
    ZelkAdsManager::ShowInterstitialAd();
    ASSERT_TRUE(ads.CurrentShownAd());
    EXPECT_EQ(ads.CurrentShownAd()->format, AdFormat::Interstitial);
    Frames(1);
    EXPECT_TRUE(logs.contains("HandleInterstitialAdOpened event received"));
    ads.Close();
    Frames(2);
    EXPECT_TRUE(logs.contains("HandleInterstitialAdClosed event received"));
    // One request from initialization and one after the close: the early press during loading sent
    // none.
    EXPECT_EQ(Requested(AdFormat::Interstitial), (Strings{"inter-1", "inter-1"}));
}

//---- Rewarded interstitial ----------------------------------------------------------------

TEST_F(RewardedTest, RewardedInterstitialWithNothingLoadedCallsNoHandler) {
    // isRewardedInterRequired stays false here. The call must neither show an ad nor reach the
    // handler, at once or in the two seconds after it.
    Initialized();
    CountingHandler h;
    ZelkAdsManager::ShowRewardedInterstitial(&h);
    Seconds(2);
    EXPECT_EQ(h.counts.granted + h.counts.dismissed, 0);
    EXPECT_FALSE(ads.CurrentShownAd());
}

// The watched flag decides whether the reward is earned before the close; the name becomes part of
// the test's name.
struct OutcomeCase {
    const char* name;
    bool watched;
    Counts expected;
};
// Test names show the case by its name.
void PrintTo(const OutcomeCase& c, std::ostream* os) { *os << c.name; }

class RewardedInterstitialOutcome : public RewardedTest, public ::testing::WithParamInterface<OutcomeCase> {};

TEST_P(RewardedInterstitialOutcome, ExactlyOneHandlerOperationAfterTheDismissal) {
    Initialized(true);
    Seconds(0.6);
    ASSERT_TRUE(ZelkAdsManager::isRewardedInterAdAvailable());
    CountingHandler h;
    ZelkAdsManager::ShowRewardedInterstitial(&h);
    ASSERT_TRUE(ads.CurrentShownAd());
    Frames(1);
    // Earned or not, the outcome is held back until the close: the frame after Reward() must bring
    // no call.
    if (GetParam().watched) ads.Reward();
    Frames(1);
    EXPECT_EQ(h.counts.granted + h.counts.dismissed, 0) << "nothing before the dismissal";
    ads.Close();
    Seconds(1);
    EXPECT_EQ(h.counts.granted, GetParam().expected.granted);
    EXPECT_EQ(h.counts.dismissed, GetParam().expected.dismissed);
    // Logged once in both cases, so despite its words this line marks the outcome being delivered,
    // not a reward being earned.
    EXPECT_EQ(logs.count("Giving Reward For Rewarded Interstitial"), 1);
    EXPECT_TRUE(logs.contains("Rewarded interstitial ad has dismissed presentation."));
    EXPECT_EQ(AdMobManager::sharedManager()->_rewardedInterHandler, nullptr) << "the handler is forgotten";
    // One request from initialization and one after the dismissal; within the second that has
    // passed, the new ad is ready to show.
    EXPECT_EQ(Requested(AdFormat::RewardedInterstitial), (Strings{"ri-1", "ri-1"})) << "the next one loads";
    EXPECT_TRUE(ZelkAdsManager::isRewardedInterAdAvailable());
}

// Each pair of expected counts adds up to one: a watched ad gives granted 1 and dismissed 0, one
// closed early the reverse. The lambda names the tests by case instead of by index.
INSTANTIATE_TEST_SUITE_P(Outcomes, RewardedInterstitialOutcome,
                         ::testing::Values(OutcomeCase{"Watched", true, {1, 0}},
                                           OutcomeCase{"ClosedEarly", false, {0, 1}}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(RewardedTest, RewardedInterstitialThatFailsToPresentCallsNoHandler) {
    Initialized(true);
    Seconds(0.6);
    CountingHandler h;
    ads.FailShow("cannot present");
    ZelkAdsManager::ShowRewardedInterstitial(&h);
    Seconds(1);
    EXPECT_EQ(h.counts.granted + h.counts.dismissed, 0);
    EXPECT_TRUE(logs.contains("Rewarded interstitial ad has failed to present."));
    EXPECT_EQ(AdMobManager::sharedManager()->rewardedInterstitialAd, nullptr) << "the failed ad is dropped";
}

TEST_F(RewardedTest, AHandlerDestroyedWhileTheAdIsOnShowIsNotCalled) {
    Initialized(true);
    Seconds(0.6);
    auto* handler = world.CreateObject("controller")->AddComponent<HandlerComponent>();
    // The raw pointer cannot tell that its object is gone, while the Ref turns false; the
    // assertion below proves that the destruction took effect before the close.
    Ref<HandlerComponent> alive(handler);
    ZelkAdsManager::ShowRewardedInterstitial(handler);
    // The reward is earned while the handler is alive, so a call to it would be due at the close.
    ads.Reward();
    world.Destroy(handler->gameObject());  // e.g. the scene was left
    Frames(1);
    ASSERT_FALSE(alive);
    ads.Close();
    Seconds(1);  // would call a destroyed component
    // The manager still reaches the point of delivery, notices that the handler is gone and logs
    // that instead of calling it.
    EXPECT_EQ(logs.count("Giving Reward For Rewarded Interstitial"), 1);
    EXPECT_TRUE(logs.contains("handler is gone"));
}

}  // namespace
}  // namespace tabby::game::testing

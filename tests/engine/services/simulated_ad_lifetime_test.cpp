// Simulated ads: destruction while notifications are pending, listeners going away while a
// notification runs, ads outliving the service, and calls racing the service thread.
#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <future>
#include <memory>
#include <thread>

#include "ad_test_support.h"

namespace tabby::testing {
namespace {

using namespace std::chrono_literals;

TEST(SimulatedAdsLifetime, DestroyedWithNotificationsPendingDeliversNothingAfterwards) {
    for (bool virtualClock : {true, false}) {
        SCOPED_TRACE(virtualClock ? "virtual clock" : "real clock");
        auto notes = std::make_shared<NoteLog>();
        InterstitialAdPtr survivor;
        {
            SimulatedAdService ads;
            ads.UseVirtualClock(virtualClock);
            SimulatedAdConfig c;
            c.SetFormat(AdFormat::Interstitial, AdOutcome::Fill(0.05));
            c.SetFormat(AdFormat::Banner, AdOutcome::Fill(0.05));
            c.SetFormat(AdFormat::RewardedInterstitial, AdOutcome::Fill(0.05));
            ads.SetConfig(c);
            ads.Initialize([notes] { notes->Add("initialized"); });
            survivor = ads.CreateInterstitial("i");
            survivor->Subscribe(notes->Interstitial("i"));
            survivor->LoadAd({});
            auto banner = ads.CreateBanner("b", AdSize::Banner(), AdAnchor::Top);
            banner->Subscribe(notes->Banner("b"));
            banner->LoadAd({});
            ads.LoadRewardedInterstitial("ri", {}, [notes](auto, auto) { notes->Add("ri"); });
        }  // the service goes with everything pending
        const auto before = notes->Notes().size();
        std::this_thread::sleep_for(100ms);
        EXPECT_EQ(notes->Notes().size(), before) << "a notification ran after destruction";

        // The ad handle outlives its service: every call is harmless and does nothing.
        survivor->LoadAd({});
        survivor->Show();
        EXPECT_FALSE(survivor->IsLoaded());
        survivor->Unsubscribe();
        survivor->Destroy();
        survivor.reset();
    }
}

TEST_F(SimulatedAdsTest, UnsubscribeWaitsForARunningNotificationOnAnotherThread) {
    // The listener's owner may be freed once Unsubscribe returns.
    std::promise<void> entered;
    std::promise<void> release;
    std::atomic<bool> listenerDone{false};
    auto ad = ads.CreateRewarded("r");
    RewardedEvents e;
    e.onLoaded = [&] {
        entered.set_value();
        release.get_future().wait();
        listenerDone = true;
    };
    ad->Subscribe(std::move(e));
    ad->LoadAd({});
    ads.AdvanceTo(1);
    auto frame = std::async(std::launch::async, [&] { ads.WaitIdle(); });
    entered.get_future().wait();
    auto unsubscribed = std::async(std::launch::async, [&] {
        ad->Unsubscribe();
        return listenerDone.load();
    });
    EXPECT_EQ(unsubscribed.wait_for(50ms), std::future_status::timeout);
    release.set_value();
    EXPECT_TRUE(unsubscribed.get()) << "Unsubscribe returned while its listener was still running";
    frame.get();
}

TEST_F(SimulatedAdsTest, DestroyingAnAdDropsItsPendingNotifications) {
    auto rewarded = ads.CreateRewarded("r");
    rewarded->Subscribe(notes.Rewarded("r"));
    rewarded->LoadAd({});
    At(0.5);
    rewarded->Show();
    rewarded.reset();  // gone while on show, with opened and the reward still pending
    EXPECT_FALSE(ads.CurrentShownAd());
    At(100);
    EXPECT_EQ(notes.Notes(), Notes{"r:loaded"});
}

TEST(SimulatedAdsLifetime, ServiceDestroyedFromInsideItsOwnNotification) {
    auto* ads = new SimulatedAdService;
    ads->SetNextOutcome(AdFormat::Interstitial, AdOutcome::Fill(0));
    std::promise<void> done;
    auto ad = ads->CreateInterstitial("i");
    InterstitialEvents e;
    e.onLoaded = [&] {
        delete ads;
        done.set_value();
    };
    ad->Subscribe(std::move(e));
    ad->LoadAd({});
    ASSERT_EQ(done.get_future().wait_for(10s), std::future_status::ready);
    ad.reset();
}

TEST(SimulatedAdsLifetime, GameThreadCallsRaceTheServiceThreadSafely) {
    // Real clock, no latency: loads, shows, closes and queries from this thread while the
    // service thread delivers. Meant for the thread sanitizer as much as for the result.
    SimulatedAdService ads;
    SimulatedAdConfig c;
    for (int f = 0; f < kAdFormatCount; ++f) c.SetFormat(static_cast<AdFormat>(f), AdOutcome::Fill(0));
    c.rewardSeconds = 0;
    ads.SetConfig(c);
    std::atomic<int> closed{0};
    std::atomic<int> rewards{0};
    std::vector<VisibleBanner> banners;
    ShownAd shown;
    for (int i = 0; i < 200; ++i) {
        auto ad = ads.CreateRewarded("r" + std::to_string(i % 3));
        RewardedEvents e;
        e.onUserEarnedReward = [&](const AdReward&) { ++rewards; };
        e.onClosed = [&] { ++closed; };
        ad->Subscribe(std::move(e));
        ad->LoadAd(AdRequest{}.AddExtra("npa", "0"));
        auto banner = ads.CreateBanner("b", AdSize::Banner(), AdAnchor::Top);
        banner->LoadAd({});
        for (int spin = 0; spin < 100000 && !ad->IsLoaded(); ++spin) std::this_thread::yield();
        ad->Show();
        ads.GetVisibleBanners(banners);
        ads.GetShownAd(shown);
        if (i % 2) ads.Reward();
        ASSERT_TRUE(ads.Close());
        if (i % 5 == 0) banner->Hide();
        // Dropping the ad drops its pending notifications, so wait for its close first.
        for (int spin = 0; spin < 10000 && closed <= i; ++spin) std::this_thread::sleep_for(100us);
    }
    EXPECT_EQ(closed, 200);
    EXPECT_LE(rewards, 200);
    EXPECT_EQ(ads.Requests().size(), 400u);
}

}  // namespace
}  // namespace tabby::testing

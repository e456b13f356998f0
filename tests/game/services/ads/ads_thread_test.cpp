// The service on its real clock: notifications arrive from its own thread at any moment while
// the main thread runs frames and makes ad calls. Run under the thread sanitizer
// (-DTABBY_TSAN=ON) this shows that the manager's shared state is only touched safely.
#include <gtest/gtest.h>

#include <chrono>
#include <thread>

#include "engine/core/log.h"
#include "engine/core/service_slot.h"
#include "engine/core/world.h"
#include "engine/services/ad_service.h"
#include "engine/services/simulated_ad_service.h"
#include "game/services/ads/ad_mob_manager.h"
#include "game/services/ads/zelk_ads_manager.h"

namespace tabby::game::testing {
namespace {

class Handler : public IRewardedInterstitialHandler {
public:
    int granted = 0, dismissed = 0;
    void onRewardGranted() override { ++granted; }
    void onRewardAdDismissedBeforeGrant() override { ++dismissed; }
};

TEST(AdsOnTheServiceThread, RewardsAndOutcomesReachTheMainThreadWhileFramesRun) {
    SetLogToStderr(false);
    SimulatedAdConfig config;
    config.initializeSeconds = 0.005;
    config.rewardSeconds = 0.02;
    for (AdFormat f : {AdFormat::Banner, AdFormat::Interstitial, AdFormat::Rewarded, AdFormat::RewardedInterstitial})
        config.SetFormat(f, AdOutcome::Fill(0.005));
    config.units["rewarded-a"] = AdOutcome::Fail(0.002);  // every walk passes a failure first
    SimulatedAdService ads(config);                       // real clock: its thread delivers whenever it likes
    ServiceSlot<AdService>::Scope installed(&ads);
    ZelkAdsManager::isInitialized = false;
    const auto mainThread = std::this_thread::get_id();

    World world;
    auto* m = world.CreateObject("Ads")->AddComponent<AdMobManager>();
    m->interID = {"inter-a"};
    m->bannerID = {"banner-a", "banner-b"};
    m->BigBannerID = {"big-a"};
    m->rewardedID = {"rewarded-a", "rewarded-b"};
    m->rewardedInterstitialID = {"ri-a"};
    m->isRewardedInterRequired = true;
    ZelkAdsManager::InitializeAds(true, nullptr);

    // One frame of the game: frames run on the virtual world clock while real time passes.
    auto frame = [&] {
        world.RunFrames(1);
        std::this_thread::sleep_for(std::chrono::microseconds(300));
    };
    auto runUntil = [&](auto done) {
        const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(10);
        for (;;) {
            if (done()) return true;  // asked once per frame: `done` may make an ad call
            if (std::chrono::steady_clock::now() >= end) return false;
            frame();
        }
    };
    ASSERT_TRUE(runUntil([] { return ZelkAdsManager::IsInitialized(); }));

    int rewards = 0;
    bool onMain = true;
    Handler handler;
    for (int round = 0; round < 20; ++round) {
        // Banners come and go while their loads are reported.
        ZelkAdsManager::ShowBannerAd(AdSize::FullWidthBanner(), AdAnchor::Top);
        ZelkAdsManager::ShowRectBanner(AdSize::MediumRectangle(), AdAnchor::BottomRight);
        frame();
        if (round % 2) ZelkAdsManager::HideBannerAd();
        ZelkAdsManager::HideLargeBanner();

        // A rewarded video watched until the service's timer grants the reward.
        ASSERT_TRUE(runUntil([&] {
            ZelkAdsManager::ShowRewardedAd([&] {
                ++rewards;
                onMain = onMain && std::this_thread::get_id() == mainThread;
            });
            return ads.CurrentShownAd().has_value();
        }));
        ASSERT_TRUE(runUntil([&] { return rewards == round + 1; }));
        ads.Close();

        // A rewarded interstitial, alternately watched and closed early.
        ASSERT_TRUE(runUntil([&] { return ZelkAdsManager::isRewardedInterAdAvailable(); }));
        const int before = handler.granted + handler.dismissed;
        ZelkAdsManager::ShowRewardedInterstitial(&handler);
        if (round % 2 == 0) runUntil([&] { return ads.CurrentShownAd() && ads.CurrentShownAd()->rewardGranted; });
        ads.Close();
        ASSERT_TRUE(runUntil([&] { return handler.granted + handler.dismissed == before + 1; }));
    }
    for (int i = 0; i < 50; ++i) frame();
    EXPECT_EQ(rewards, 20) << "each earned reward runs once";
    EXPECT_TRUE(onMain);
    EXPECT_EQ(handler.granted, 10);
    EXPECT_EQ(handler.dismissed, 10);
}

}  // namespace
}  // namespace tabby::game::testing

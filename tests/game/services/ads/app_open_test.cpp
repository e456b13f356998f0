// Start-up: the app-open ad, initialize_sdk across scene loads, and show_bigbanner.
#include <gtest/gtest.h>

#include "ads_fixture.h"
#include "engine/core/scene_manager.h"
#include "game/services/ads/app_open_ad_manager.h"
#include "game/services/ads/initialize_sdk.h"
#include "game/services/ads/show_bigbanner.h"

namespace tabby::game::testing {
namespace {

// The ad objects come from scene 0 here, not from MakeManager, so a test starts by loading that
// scene instead of calling Initialized().
class AppOpenTest : public AdsTest {
protected:
    AppOpenTest() {
        // The first scene: the ad unit manager, the start-up component and the app-open loader.
        world.scenes().Register(0, "menu", [this](World& w) {
            GameObject* go = w.CreateObject("Ads");
            auto* m = go->AddComponent<AdMobManager>();
            m->interID = Ids("inter");
            m->bannerID = Ids("banner");
            m->BigBannerID = Ids("big");
            m->rewardedID = Ids("rewarded");
            m->rewardedInterstitialID = Ids("ri");
            go->AddComponent<initialize_sdk>();
            // AppOpenID is assigned after AddComponent returns, so it is not yet set while the
            // component is being added. The tests run at least one frame before they look for the
            // request.
            w.CreateObject("AppOpen")->AddComponent<AppOpenAdManager>()->AppOpenID = "app-open";
            return true;
        });
        // Has no ad objects of its own, so a trip here and back shows which ones outlive their
        // scene.
        world.scenes().Register(1, "gameplay", [](World& w) {
            w.CreateObject("Level");
            return true;
        });
    }
    AppOpenAdManager* Manager() { return AppOpenAdManager::Instance(); }
};

TEST_F(AppOpenTest, TheFirstAdThatLoadsIsShownAndClosingItPutsTheBannerUp) {
    ASSERT_TRUE(world.scenes().LoadSceneNow(0));
    Frames(1);
    EXPECT_EQ(Requested(AdFormat::AppOpen), Strings{"app-open"});
    // front() is the first request of any format, so this also needs the app-open request to go
    // out before the ad units' own loads.
    EXPECT_EQ(ads.Requests().front().extras.at("npa"), "1") << "no stored consent";
    ASSERT_NE(Manager(), nullptr);
    EXPECT_FALSE(Manager()->shownAd);

    Seconds(0.6);
    ASSERT_TRUE(ads.CurrentShownAd());
    EXPECT_EQ(ads.CurrentShownAd()->format, AdFormat::AppOpen);
    Frames(1);
    EXPECT_TRUE(Manager()->isShowingAd);
    for (const char* line :
         {"ZelkPlugin:: AdLoaded Successfully", "ZelkPlugin:: Functions Registered",
          "ZelkPlugin:: Show Ad Successfully Called", "ZelkPlugin:: Displayed app open ad",
          "ZelkPlugin:: Recorded ad impression", "ZelkPlugin:: Received paid event. (currency: USD, value: 1000"})
        EXPECT_TRUE(logs.contains(line)) << line;

    // The manager's state is read after a frame has handled the close. shownAd was false before
    // the ad appeared and must be true once it has closed.
    ads.Close();
    Frames(1);
    EXPECT_TRUE(logs.contains("ZelkPlugin:: Closed app open ad"));
    EXPECT_TRUE(Manager()->shownAd);
    EXPECT_FALSE(Manager()->isShowingAd);
    EXPECT_FALSE(Manager()->IsAdAvailable());
    EXPECT_TRUE(logs.contains("Zelk Plugin::ShowBanner Called"));
    Seconds(0.6);
    auto banners = ads.VisibleBanners();
    ASSERT_EQ(banners.size(), 1u) << "initialized by then: the top banner shows";
    EXPECT_EQ(banners[0].size, AdSize::FullWidthBanner());
    EXPECT_EQ(banners[0].position, AdPosition(AdAnchor::Top));

    Manager()->ShowAdIfAvailable();
    EXPECT_TRUE(logs.contains("ZelkPlugin:: IsAdAvailable: False"));
    Seconds(5);
    EXPECT_EQ(Requested(AdFormat::AppOpen).size(), 1u) << "one app-open ad per run";
}

TEST_F(AppOpenTest, StoredConsentAsksForPersonalisedAds) {
    // Stored before the scene loads because the request goes out within the first frame. A value
    // of 2 gives npa "0", while no stored value gives "1" in the test above.
    Prefs::SetInt("ConsentValue", 2);
    ASSERT_TRUE(world.scenes().LoadSceneNow(0));
    Frames(1);
    ASSERT_EQ(Requested(AdFormat::AppOpen).size(), 1u);
    for (const auto& r : ads.Requests())
        if (r.format == AdFormat::AppOpen) {
            EXPECT_EQ(r.extras.at("npa"), "0");
        }
}

TEST_F(AppOpenTest, AFailedPresentationDropsTheAdAndRequestsNoBanner) {
    // Set up before the scene loads, since the ad is presented without a call from the test.
    ads.FailShow("no activity");
    ASSERT_TRUE(world.scenes().LoadSceneNow(0));
    Seconds(1);
    EXPECT_TRUE(logs.contains("ZelkPlugin:: Failed to present the ad (reason: no activity)"));
    EXPECT_FALSE(Manager()->IsAdAvailable());
    // A failed presentation does not count as shown, and the banner that follows a close must not
    // be requested.
    EXPECT_FALSE(Manager()->shownAd);
    EXPECT_FALSE(logs.contains("ShowBanner Called"));
}

TEST_F(AppOpenTest, ALoadFailureIsLoggedAndNotRetried) {
    SetUnits({{"app-open", AdOutcome::Fail(0.3, "No fill")}});
    ASSERT_TRUE(world.scenes().LoadSceneNow(0));
    Seconds(3);
    EXPECT_TRUE(logs.contains("ZelkPlugin:: Failed to load the ad. (reason: No fill)"));
    EXPECT_EQ(Requested(AdFormat::AppOpen).size(), 1u);
}

TEST_F(AppOpenTest, ReenteringTheFirstSceneKeepsOneOfEachAndDoesNotInitializeAgain) {
    ASSERT_TRUE(world.scenes().LoadSceneNow(0));
    Seconds(1);
    ads.Close();
    Frames(1);
    EXPECT_TRUE(ZelkAdsManager::IsInitialized());
    AppOpenAdManager* first = Manager();
    AdMobManager* adMob = AdMobManager::sharedManager();

    // Leaves for scene 1 and comes back, so scene 0's builder runs a second time and creates rival
    // managers. The pointers taken above must still be the ones in charge.
    for (int scene : {1, 0}) {
        world.scenes().LoadScene(scene);
        Seconds(1);
    }
    EXPECT_EQ(Manager(), first);
    EXPECT_EQ(AdMobManager::sharedManager(), adMob);
    EXPECT_EQ(world.FindObjectsOfType<AppOpenAdManager>().size(), 1u) << "the second destroyed its own object";
    EXPECT_EQ(world.FindObjectsOfType<AdMobManager>().size(), 1u);
    EXPECT_EQ(Requested(AdFormat::AppOpen).size(), 1u);
    // The counts span the whole test, so the single entry is from the first visit and the second
    // start-up component added none.
    EXPECT_EQ(logs.count("Initialize Ads"), 1);
    EXPECT_EQ(logs.count("InitializationCalling"), 1);
    EXPECT_TRUE(first->shownAd);
}

TEST_F(AppOpenTest, AnAdThatLoadsLateIsStillShownAtOnce) {
    // With a three-second load, the ad must be absent at 2.9 seconds and on screen at 3.1.
    SetUnits({{"app-open", AdOutcome::Fill(3)}});
    ASSERT_TRUE(world.scenes().LoadSceneNow(0));
    Seconds(2.9);
    EXPECT_FALSE(ads.CurrentShownAd());
    Seconds(0.2);
    ASSERT_TRUE(ads.CurrentShownAd());
    EXPECT_EQ(ads.CurrentShownAd()->format, AdFormat::AppOpen);
}

TEST_F(AdsTest, ShowBigbannerResetsTheTimeScaleAndRemovesTheLargeBannerOnEachActivation) {
    AdMobManager* m = Initialized();
    GameObject* screen = world.CreateObject("screen");
    // Inactive before the component is added, so adding it does not count as an activation. Two
    // rounds then give exactly the two hide calls checked at the end.
    screen->SetActive(false);
    screen->AddComponent<show_bigbanner>();
    for (int round = 0; round < 2; ++round) {
        ZelkAdsManager::ShowRectBanner(AdSize::MediumRectangle(), AdAnchor::BottomRight);
        Seconds(0.6);
        ASSERT_EQ(ads.VisibleBanners().size(), 1u);
        Time::setTimeScale(0.001f);
        screen->SetActive(true);
        // No frame runs between the activation and these checks: the time scale and the banner
        // must change inside SetActive itself.
        EXPECT_FLOAT_EQ(Time::timeScale(), 1);
        EXPECT_TRUE(ads.VisibleBanners().empty());
        EXPECT_EQ(m->largeBannerStatus, BannerStatus::Hiding);
        screen->SetActive(false);
    }
    EXPECT_EQ(logs.count("Zelk Plugin::HideLargeBanner Called"), 2);
}

}  // namespace
}  // namespace tabby::game::testing

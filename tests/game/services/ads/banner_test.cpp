// The two banner slots: show and hide rules, requests dropped while loading, late loads.
#include <gtest/gtest.h>

#include "ads_fixture.h"

namespace tabby::game::testing {
namespace {

class BannerTest : public AdsTest {
protected:
    std::vector<VisibleBanner> Visible() const { return ads.VisibleBanners(); }
};

TEST_F(BannerTest, ShowWhileLoadingIsDroppedButTheLoadingBannerShows) {
    AdMobManager* m = Initialized();
    ZelkAdsManager::ShowBannerAd(AdSize::FullWidthBanner(), AdAnchor::Top);
    EXPECT_TRUE(m->isBannerLoading);
    EXPECT_TRUE(logs.contains("<color=red>===================Banner Request==================</color>"));
    m->HideBannerAd();  // hidden, then shown again while nothing loads: a fresh request
    ZelkAdsManager::ShowBannerAd(AdSize::FullWidthBanner(), AdAnchor::Top);
    ZelkAdsManager::ShowBannerAd(AdSize::Leaderboard(), AdAnchor::Bottom);  // while loading: dropped
    EXPECT_EQ(m->bannerStatus, BannerStatus::Showing);
    EXPECT_EQ(m->bannerAdSize, AdSize::FullWidthBanner()) << "the dropped request's size is ignored";
    // Three shows give two requests: the first, and the one after the hide cleared the loading
    // state. The Leaderboard call came during the second load and sent nothing.
    EXPECT_EQ(Requested(AdFormat::Banner), (Strings{"banner-1", "banner-1"}));

    Seconds(0.6);
    auto visible = Visible();
    // One banner, not two: the load cut short by the hide must not surface beside its replacement.
    ASSERT_EQ(visible.size(), 1u);
    EXPECT_EQ(visible[0].size, AdSize::FullWidthBanner());
    EXPECT_EQ(visible[0].position, AdPosition(AdAnchor::Top));
    EXPECT_FALSE(m->isBannerLoading);
}

TEST_F(BannerTest, HideWhileLoadingNeverLeavesTheBannerOnScreen) {
    AdMobManager* m = Initialized();
    ZelkAdsManager::ShowBannerAd(AdSize::FullWidthBanner(), AdAnchor::Top);
    ZelkAdsManager::HideBannerAd();
    // All three fields change inside the hide call, before a frame has run.
    EXPECT_EQ(m->bannerView, nullptr);
    EXPECT_FALSE(m->isBannerLoading);
    EXPECT_EQ(m->bannerStatus, BannerStatus::Hiding);
    // Looking after each frame catches a banner that would flash up for one frame and vanish
    // again.
    for (int i = 0; i < 60; ++i) {
        Frames(1);
        EXPECT_TRUE(Visible().empty());
    }
}

TEST_F(BannerTest, ALoadReportedJustBeforeAHideIsHiddenAtOnce) {
    AdMobManager* m = Initialized();
    // Taken before the request so that the service can be moved to 0.5 seconds after it while the
    // world's frames stand still.
    const double shownAt = world.clock().realtimeSinceStartup;
    ZelkAdsManager::ShowBannerAd(AdSize::FullWidthBanner(), AdAnchor::Top);
    // The load completes and is reported, and the player hides the banner in the same frame,
    // before the manager's update has handled the report.
    ads.AdvanceTo(shownAt + 0.5);
    // Waits until the service has delivered its report. The manager has run no frame since, so it
    // has not acted on it yet.
    ads.WaitIdle();
    ASSERT_EQ(Visible().size(), 1u) << "the service shows a banner as soon as it loads";
    m->HideBannerAd();
    EXPECT_TRUE(Visible().empty());
    // Now the manager handles the late report, with its slot already hidden, and must not bring
    // the banner back.
    Frames(2);
    EXPECT_TRUE(Visible().empty());
    EXPECT_TRUE(logs.contains("Zelk Plugin:: AdMobManager:: HandleBannerAdLoaded event received"));
    EXPECT_TRUE(logs.contains("Zelk Plugin:: AdMobManager:: HandleBannerAdHide Call Received"));
}

TEST_F(BannerTest, TheTwoSlotsAreIndependent) {
    AdMobManager* m = Initialized();
    ZelkAdsManager::ShowBannerAd(AdSize::FullWidthBanner(), AdAnchor::Top);
    ZelkAdsManager::ShowRectBanner(AdSize::MediumRectangle(), AdAnchor::BottomRight);
    EXPECT_TRUE(
        logs.contains("<color=red>===================Large Rectangele Banner Request==================</color>"));
    Seconds(0.6);
    ASSERT_EQ(Visible().size(), 2u);

    ZelkAdsManager::HideLargeBanner();
    auto visible = Visible();
    ASSERT_EQ(visible.size(), 1u);
    EXPECT_EQ(visible[0].size, AdSize::FullWidthBanner());
    EXPECT_EQ(m->largeBannerStatus, BannerStatus::Hiding);
    EXPECT_EQ(m->bannerStatus, BannerStatus::Showing);

    // Showing again replaces the slot's banner with a fresh one.
    ZelkAdsManager::ShowRectBanner(AdSize::MediumRectangle(), AdAnchor::BottomRight);
    Seconds(0.6);
    visible = Visible();
    ASSERT_EQ(visible.size(), 2u);
    // Both slots request AdFormat::Banner, so one list holds them in the order sent. The standard
    // banner was left alone and appears once, the large one twice.
    EXPECT_EQ(Requested(AdFormat::Banner), (Strings{"banner-1", "big-1", "big-1"}));
    ZelkAdsManager::ShowBannerAd(AdSize::FullWidthBanner(), AdAnchor::Top);
    // From two visible banners to one as soon as the call returns, and back to two after the new
    // load.
    EXPECT_EQ(Visible().size(), 1u) << "the old standard banner is destroyed at once";
    Seconds(0.6);
    EXPECT_EQ(Visible().size(), 2u);
}

TEST_F(BannerTest, ClicksAreLoggedPerSlot) {
    Initialized();
    ZelkAdsManager::ShowRectBanner(AdSize::MediumRectangle(), AdAnchor::BottomRight);
    Seconds(0.6);
    auto visible = Visible();
    ASSERT_EQ(visible.size(), 1u);
    // A single click makes the service report both an opening and a closing; the frames after it
    // let the manager log them under the large slot's names.
    EXPECT_TRUE(ads.ClickBanner(visible[0].bannerId));
    Frames(2);
    EXPECT_TRUE(logs.contains("Zelk Plugin:: AdMobManager:: HandleLargeBannerAdOpened event received"));
    EXPECT_TRUE(logs.contains("Zelk Plugin:: AdMobManager:: HandleLargeBannerAdClosed event received"));
}

}  // namespace
}  // namespace tabby::game::testing

// Simulated ads: banners on screen (visible, hidden, destroyed), their sizes and layout.
#include <gtest/gtest.h>

#include "ad_test_support.h"

namespace tabby::testing {
namespace {

using BannerTest = SimulatedAdsTest;

// Takes simulated banners through load, hide, show, click and destroy, and checks where the layout
// puts them on a screen. Banners are created by the fixture's ads service, time moves on through
// At, and notes collects what the listeners are told. The service then answers which banners are
// visible, which one lies under a point and whether one can be clicked, naming them by ids that
// BannerUnitId turns back into unit ids. The layout tests need no service and call the layout
// functions directly.
TEST_F(BannerTest, BannerIsVisibleFromLoadUntilHiddenOrDestroyed) {
    auto banner = ads.CreateBanner("top-unit", AdSize::FullWidthBanner(), AdAnchor::Top);
    banner->Subscribe(notes.Banner("b"));
    banner->LoadAd({});
    // A load takes half a second by default, so at 0.4 it is still pending and at 0.5 it is done.
    At(0.4);
    EXPECT_TRUE(ads.VisibleBanners().empty()) << "not on screen while loading";
    At(0.5);
    // Take also clears the notes, so the check at the end of the test sees only what came later.
    EXPECT_EQ(notes.Take(), Notes{"b:loaded"});
    auto visible = ads.VisibleBanners();
    ASSERT_EQ(visible.size(), 1u);
    EXPECT_EQ(visible[0].size, AdSize::FullWidthBanner());
    EXPECT_EQ(visible[0].position, AdPosition(AdAnchor::Top));
    EXPECT_EQ(ads.BannerUnitId(visible[0].bannerId), "top-unit");

    // Hide and Show take effect at once, without a step of the clock.
    banner->Hide();
    EXPECT_TRUE(ads.VisibleBanners().empty());
    banner->Show();
    EXPECT_EQ(ads.VisibleBanners().size(), 1u);
    banner->LoadAd({});  // a refresh keeps the old content on screen meanwhile
    EXPECT_EQ(ads.VisibleBanners().size(), 1u);
    banner->Destroy();
    EXPECT_TRUE(ads.VisibleBanners().empty());
    // Well past the half second the refresh would have needed, so a completion left pending by
    // Destroy would have been noted by now.
    At(5);
    EXPECT_TRUE(notes.Notes().empty()) << "a destroyed banner reports nothing";
}

TEST_F(BannerTest, HiddenWhileLoadingStaysHiddenWhenTheLoadCompletes) {
    auto banner = ads.CreateBanner("b", AdSize::Banner(), AdAnchor::Top);
    banner->Subscribe(notes.Banner("b"));
    banner->LoadAd({});
    // The hide is remembered across the load: the listener is still told about it, but the banner
    // waits for Show.
    banner->Hide();
    At(1);
    EXPECT_EQ(notes.Take(), Notes{"b:loaded"});
    EXPECT_TRUE(ads.VisibleBanners().empty());
    banner->Show();
    EXPECT_EQ(ads.VisibleBanners().size(), 1u);
}

TEST_F(BannerTest, FailedBannerNeverShows) {
    ads.SetNextOutcome(AdFormat::Banner, AdOutcome::Fail(0.2, "No banner"));
    auto banner = ads.CreateBanner("b", AdSize::Banner(), AdAnchor::Bottom);
    banner->Subscribe(notes.Banner("b"));
    banner->LoadAd({});
    // Asking for a banner without content puts nothing on screen, and the failure at 0.2 leaves it
    // that way.
    banner->Show();
    At(1);
    EXPECT_EQ(notes.Take(), Notes{"b:failed:No banner"});
    EXPECT_TRUE(ads.VisibleBanners().empty());
}

TEST_F(BannerTest, TwoSlotsAreIndependentAndListedInCreationOrder) {
    auto standard = ads.CreateBanner("std", AdSize::FullWidthBanner(), AdAnchor::Top);
    auto large = ads.CreateBanner("big", AdSize::MediumRectangle(), AdAnchor::BottomRight);
    standard->LoadAd({});
    large->LoadAd({});
    At(0.5);
    std::vector<VisibleBanner> out;
    // This form fills a vector owned by the caller, which is used again further down.
    ads.GetVisibleBanners(out);
    ASSERT_EQ(out.size(), 2u);
    EXPECT_EQ(ads.BannerUnitId(out[0].bannerId), "std");
    EXPECT_EQ(out[1].size, AdSize::MediumRectangle());
    EXPECT_EQ(out[1].position, AdPosition(AdAnchor::BottomRight));
    large.reset();  // dropping the last reference destroys it
    // The two old entries in the vector are replaced. Had the call appended, the size would be
    // three.
    ads.GetVisibleBanners(out);
    ASSERT_EQ(out.size(), 1u);
    EXPECT_EQ(ads.BannerUnitId(out[0].bannerId), "std");
}

TEST_F(BannerTest, ClickingAVisibleBannerOpensAndClosesIt) {
    auto banner = ads.CreateBanner("b", AdSize::Banner(), AdAnchor::Top);
    banner->Subscribe(notes.Banner("b"));
    // An id that belongs to no banner is refused with false.
    EXPECT_FALSE(ads.ClickBanner(12345));
    banner->LoadAd({});
    At(0.5);
    // at() throws when nothing is visible, which fails the test instead of reading past the end.
    const auto id = ads.VisibleBanners().at(0).bannerId;
    EXPECT_TRUE(ads.ClickBanner(id));
    // The clock stays at 0.5, so opening and closing after a click need no time of their own.
    At(0.5);
    EXPECT_EQ(notes.Take(), (Notes{"b:loaded", "b:opened", "b:closed"}));
    banner->Hide();
    EXPECT_FALSE(ads.ClickBanner(id)) << "a hidden banner cannot be tapped";
}

TEST(AdSizes, StandardSizes) {
    EXPECT_EQ(AdSize::Banner(), (AdSize{320, 50, false}));
    EXPECT_EQ(AdSize::MediumRectangle(), (AdSize{300, 250, false}));
    // This size is known by its flag, because its real width and height depend on the screen.
    EXPECT_TRUE(AdSize::FullWidthBanner().fullWidth);
    EXPECT_FALSE(AdSize::Leaderboard().fullWidth);
}

TEST(AdLayout, BannersSitAtTheirAnchorOrCustomPlace) {
    constexpr int W = 1280, H = 720;
    struct Case {
        AdSize size;
        AdPosition position;
        AdRect expected;
    };
    // Worked on the 1280x720 screen: a 320x50 banner is centred at (1280 - 320) / 2 = 480 and sits
    // at 720 - 50 = 670 when at the bottom. The 300x250 box in the corner starts at 1280 - 300 =
    // 980 and 720 - 250 = 470. A custom position is the top left corner itself. For the full-width
    // banner 15 % of 720 is 108, cut to 90, so at the bottom it starts at 630.
    const Case cases[] = {
        {AdSize::Banner(), AdAnchor::Top, {480, 0, 320, 50}},
        {AdSize::Banner(), AdAnchor::Bottom, {480, 670, 320, 50}},
        {AdSize::Banner(), AdAnchor::TopLeft, {0, 0, 320, 50}},
        {AdSize::Banner(), AdAnchor::TopRight, {960, 0, 320, 50}},
        {AdSize::Banner(), AdAnchor::BottomLeft, {0, 670, 320, 50}},
        {AdSize::MediumRectangle(), AdAnchor::BottomRight, {980, 470, 300, 250}},
        {AdSize::MediumRectangle(), AdAnchor::Center, {490, 235, 300, 250}},
        {AdSize::Banner(), AdPosition::Custom(10, 20), {10, 20, 320, 50}},
        {AdSize::FullWidthBanner(), AdAnchor::Top, {0, 0, 1280, 90}},  // 15 % of 720 > 90
        {AdSize::FullWidthBanner(), AdAnchor::Bottom, {0, 630, 1280, 90}},
    };
    for (const Case& c : cases) {
        AdRect r = LayoutBanner(c.size, c.position, W, H);
        EXPECT_EQ(r, c.expected) << "anchor " << int(c.position.anchor) << " got " << r.x << "," << r.y << " "
                                 << r.width << "x" << r.height;
    }
}

// The screen limit has to come last. For a height of 30, 15 % is 4.5, the minimum raises it to 50,
// and only then is it cut to 30. A height of 200 gives 30, raised to 50, and 2000 gives 300,
// lowered to 90.
TEST(AdLayout, FullWidthBannerHeightFollowsTheScreen) {
    EXPECT_EQ(FullWidthBannerHeight(400), 60);   // 15 %
    EXPECT_EQ(FullWidthBannerHeight(200), 50);   // at least 50
    EXPECT_EQ(FullWidthBannerHeight(2000), 90);  // at most 90
    EXPECT_EQ(FullWidthBannerHeight(30), 30);    // never taller than the screen
}

TEST_F(BannerTest, BannerAtFindsTheTopmostVisibleBannerUnderAPoint) {
    auto top = ads.CreateBanner("top", AdSize::FullWidthBanner(), AdAnchor::Top);               // 1920x90 at the top
    auto box = ads.CreateBanner("box", AdSize::MediumRectangle(), AdPosition::Custom(100, 0));  // 300x250
    top->LoadAd({});
    box->LoadAd({});
    At(1);
    // Looks a banner's id up by its unit id, which works because the two unit ids differ. It
    // searches visible banners only and gives 0 otherwise, the same value BannerAt gives for a
    // miss, so call it only for a banner that is on screen.
    auto id = [&](const BannerViewPtr& b) {
        for (auto& v : ads.VisibleBanners())
            if (ads.BannerUnitId(v.bannerId) == b->UnitId()) return v.bannerId;
        return std::uint64_t(0);
    };
    EXPECT_EQ(ads.BannerAt(1000, 10, 1920, 1080), id(top));
    EXPECT_EQ(ads.BannerAt(200, 10, 1920, 1080), id(box)) << "the one created later lies on top";
    // Row 200 is below the top banner's 90 rows but within the box's 250.
    EXPECT_EQ(ads.BannerAt(200, 200, 1920, 1080), id(box));
    // The banner covers rows 0 to 89, so 90 is the first row outside.
    EXPECT_EQ(ads.BannerAt(1000, 90, 1920, 1080), 0u) << "just below the top banner";
    // The box covers columns 100 to 399, so at 400 the full-width banner shows again.
    EXPECT_EQ(ads.BannerAt(400, 10, 1920, 1080), id(top)) << "just right of the box";
    box->Hide();
    EXPECT_EQ(ads.BannerAt(200, 10, 1920, 1080), id(top)) << "a hidden banner covers nothing";
}

}  // namespace
}  // namespace tabby::testing

// BannerClearance: a dialog box keeps clear of the large banner's bottom-right corner at every
// window shape, moving no further than it must and staying on the screen.
#include "game/ui/banner_clearance.h"

#include <cmath>
#include <ostream>

#include "engine/services/ad_types.h"
#include "game/services/ads/large_banner_place.h"
#include "ui_fixture.h"

namespace tabby::game::ui::testing {
namespace {

// Shows a dialog-sized box at several window sizes and compares its screen rectangle with the
// banner's, which is worked out from the same layout function and constants the ads code provides.
// The parameterized test also checks whether the box moved and that it moved no further than
// needed. A second fixture reuses the setup for resizing and for a window too small for both.
struct ScreenCase {
    int width, height;
    bool moves;
};
void PrintTo(const ScreenCase& c, std::ostream* os) { *os << c.width << "x" << c.height; }

class Clearance : public UiFixture, public ::testing::WithParamInterface<ScreenCase> {
protected:
    GameObject* box = nullptr;
    BannerClearance* clearance = nullptr;

    void SetUp() override {
        UiFixture::SetUp();
        box = Element("Box", {0, 0});
        Rect(box)->sizeDelta = {900, 620};  // the level-complete dialog's box
        clearance = box->AddComponent<BannerClearance>();
    }
    static ::tabby::Rect Banner() {
        const AdRect a = LayoutBanner(kLargeBannerSize, kLargeBannerAnchor, Screen::width(), Screen::height());
        // The layout counts y from the top while screen rectangles here count from the bottom. On
        // a screen 600 high, a banner at y 350 and 250 high has its lower edge at 600 - 350 - 250
        // = 0.
        return {float(a.x), float(Screen::height() - a.y - a.height), float(a.width), float(a.height)};
    }
    static bool Apart(const ::tabby::Rect& a, const ::tabby::Rect& b) {
        // Touching edges count as apart, since each comparison allows equality.
        return a.x + a.width <= b.x || b.x + b.width <= a.x || a.y + a.height <= b.y || b.y + b.height <= a.y;
    }
};

TEST_P(Clearance, TheBoxStaysClearOfTheBannerAndOnTheScreen) {
    const ScreenCase c = GetParam();
    // Set before the box is shown, so its first placement already uses this case's size.
    Screen::SetResolution(c.width, c.height, false);
    box->SetActive(true);
    const ::tabby::Rect r = Rect(box)->ScreenRect();
    EXPECT_TRUE(Apart(r, Banner())) << "box " << r.x << "," << r.y << " " << r.width << "x" << r.height;
    EXPECT_GE(r.x, 0);
    EXPECT_GE(r.y, 0);
    EXPECT_LE(r.x + r.width, float(c.width));
    EXPECT_LE(r.y + r.height, float(c.height));
    EXPECT_EQ(clearance->shift() != Vec2(0, 0), c.moves);
    if (c.moves) {
        // Left or up, no further than needed: a little less and it would reach into the margin.
        const ::tabby::Rect b = Banner();
        const float m = clearance->margin;
        // The box's right edge lies one margin left of the banner, or its lower edge one margin
        // above it; half a pixel is allowed for rounding.
        const bool besideIt = std::abs(r.x + r.width - (b.x - m)) < 0.5f;
        const bool aboveIt = std::abs(r.y - (b.y + b.height + m)) < 0.5f;
        EXPECT_TRUE(besideIt || aboveIt) << "box " << r.x << "," << r.y << " " << r.width << "x" << r.height;
    }
}

// 640x360 has the same shape as 1920x1080 but needs a move, so size matters as well as proportion.
INSTANTIATE_TEST_SUITE_P(WindowShapes, Clearance,
                         ::testing::Values(ScreenCase{1920, 1080, false}, ScreenCase{1280, 720, false},
                                           ScreenCase{1024, 768, true}, ScreenCase{800, 600, true},
                                           ScreenCase{800, 480, true}, ScreenCase{640, 360, true}));

// Its tests are plain TEST_F ones without a parameter, so they must not call GetParam().
class ClearanceResize : public Clearance {};

TEST_F(ClearanceResize, ANewScreenSizePlacesItAgainAndAScaledPopInIsNoExcuse) {
    Screen::SetResolution(800, 480, false);
    // At 0.7 the box measures 630 by 434 instead of 900 by 620. A placement based on that would be
    // too tight once the scale returns to 1, and no frame runs before the check below.
    box->transform()->setLocalScale({0.7f, 0.7f, 1});  // a pop-in under way when it shows
    box->SetActive(true);
    box->transform()->setLocalScale({1, 1, 1});
    EXPECT_TRUE(Apart(Rect(box)->ScreenRect(), Banner()));
    Screen::SetResolution(1920, 1080, false);
    world.RunFrames(1);
    EXPECT_EQ(Anchored(box), Vec2(0, 0)) << "back where it was placed";
    Screen::SetResolution(1024, 768, false);
    world.RunFrames(1);
    EXPECT_TRUE(Apart(Rect(box)->ScreenRect(), Banner()));
}

TEST_F(ClearanceResize, ABoxThatCannotFitBesideTheBannerSaysSoOnce) {
    Screen::SetResolution(420, 300, false);
    box->SetActive(true);
    world.RunFrames(2);
    // Two frames run, so a warning repeated per frame would raise the count above 1.
    EXPECT_EQ(logs.count("BannerClearance on 'Box': it does not fit beside the large banner on a 420x300 screen"), 1);
    EXPECT_GE(Rect(box)->ScreenRect().x, 0) << "it stays on the screen";
}

}  // namespace
}  // namespace tabby::game::ui::testing

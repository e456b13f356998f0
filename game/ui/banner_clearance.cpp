/*
 * Computes the element's rectangle and the banner's in screen pixels, and where they meet picks
 * the shortest shift that fits. Each placement starts again from the position saved in Awake, so
 * shifts never add up over resizes.
 */
#include "game/ui/banner_clearance.h"

#include <cmath>
#include <string>

#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/render/screen.h"
#include "engine/services/ad_types.h"
#include "engine/ui/rect_transform.h"
#include "game/services/ads/large_banner_place.h"

namespace tabby::game::ui {

namespace {
// The large banner's rectangle on the screen, in pixels from the lower left.
Rect LargeBannerOnScreen(int width, int height) {
    const AdRect a = LayoutBanner(kLargeBannerSize, kLargeBannerAnchor, width, height);
    // LayoutBanner counts y from the top, Rect from the bottom. On a 720 high screen, a 250 high
    // banner at y 470 gets 720 - 470 - 250 = 0.
    return {float(a.x), float(height - a.y - a.height), float(a.width), float(a.height)};
}

bool Overlaps(const Rect& a, const Rect& b) {
    // Strict comparisons: rectangles that only touch do not overlap, so an element exactly
    // `margin` away counts as clear.
    return a.x < b.x + b.width && b.x < a.x + a.width && a.y < b.y + b.height && b.y < a.y + a.height;
}
}  // namespace

Problems BannerClearance::CollectProblems() const {
    Problems p;
    RequireRect(*this, p);
    // Written as a negated >= so that NaN is reported as well.
    if (!(margin >= 0)) p.push_back("margin must be 0 or more (it is " + std::to_string(margin) + ")");
    return p;
}

void BannerClearance::Awake() {
    if (auto* rt = GetComponent<RectTransform>()) home_ = rt->anchoredPosition;
}

void BannerClearance::OnEnable() { Place(); }

void BannerClearance::LateUpdate() {
    if (Screen::width() != placedWidth_ || Screen::height() != placedHeight_) Place();
}

void BannerClearance::Place() {
    // Noted before the early returns below; otherwise LateUpdate would call Place again every
    // frame after one of them.
    placedWidth_ = Screen::width();
    placedHeight_ = Screen::height();
    if (!UsableOrReport(*this, CollectProblems(), reported_)) return;
    auto* rt = GetComponent<RectTransform>();
    rt->anchoredPosition = home_;
    shift_ = {0, 0};
    Transform* parent = transform()->parent();
    const UIFrame parentFrame = parent ? UIFrameOf(parent->gameObject()) : ScreenFrame();
    // The shift is divided by this scale at the end, so zero must not get through.
    if (parentFrame.scale.x <= 0 || parentFrame.scale.y <= 0) return;
    // The element as placed, at its full size (a pop-in may be scaling it down just now).
    const UIFrame f = rt->Frame();
    const Vec2 lo = f.pivotScreen + parentFrame.scale * f.localRect.min();
    const Vec2 hi = f.pivotScreen + parentFrame.scale * f.localRect.max();
    const float h = float(placedHeight_);
    const Rect banner = LargeBannerOnScreen(placedWidth_, placedHeight_);
    const Rect keepOut{banner.x - margin, banner.y - margin, banner.width + 2 * margin, banner.height + 2 * margin};
    if (!Overlaps(Rect::MinMax(lo, hi), keepOut)) return;

    // Example with margin 12: if keepOut starts at x 968 with its top at 262, and the element has
    // hi.x 1000 and lo.y 200, then left is -32 and up is 62. If both fit, left wins as the
    // shorter; a tie also goes left.
    const float left = keepOut.x - hi.x;                 // < 0: move left of the banner
    const float up = keepOut.y + keepOut.height - lo.y;  // > 0: move above it
    const bool leftFits = lo.x + left >= margin;
    const bool upFits = hi.y + up <= h - margin;
    Vec2 px{0, 0};
    if (leftFits && (!upFits || -left <= up))
        px.x = left;
    else if (upFits)
        px.y = up;
    else {
        // Never positive: lo.x 40 with margin 12 gives -28, while an element already nearer the
        // edge than the margin does not move sideways.
        px.x = std::fmin(0.f, margin - lo.x);  // as far left as the screen allows
        if (!tooSmallLogged_)
            Log("BannerClearance on '" + name() + "': it does not fit beside the large banner on a " +
                std::to_string(placedWidth_) + "x" + std::to_string(placedHeight_) + " screen");
        tooSmallLogged_ = true;
    }
    // From pixels to the parent's units: -32 px at scale 2 is -16.
    shift_ = px / parentFrame.scale;
    rt->anchoredPosition = home_ + shift_;
}

}  // namespace tabby::game::ui

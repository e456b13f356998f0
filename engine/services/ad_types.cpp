/*
 * Converts ad formats to and from their config names, and computes where a banner lies on the
 * screen. Both name functions share one table indexed by the enum's value. LayoutBanner settles
 * the size first, because the right, bottom and centred offsets depend on it.
 */
#include "engine/services/ad_types.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace tabby {

namespace {
// Entries must follow AdFormat's declaration order, since the enum value is the index.
constexpr std::array<const char*, kAdFormatCount> kFormatNames = {"banner", "interstitial", "rewarded",
                                                                  "rewarded_interstitial", "app_open"};
}

const char* ToString(AdFormat format) {
    auto i = static_cast<std::size_t>(format);
    return i < kFormatNames.size() ? kFormatNames[i] : "unknown";
}

std::optional<AdFormat> ParseAdFormat(std::string_view name) {
    for (std::size_t i = 0; i < kFormatNames.size(); ++i)
        if (name == kFormatNames[i]) return static_cast<AdFormat>(i);
    return std::nullopt;
}

int FullWidthBannerHeight(int screenHeight) {
    int h = static_cast<int>(std::lround(0.15 * screenHeight));
    // A screen height of 400 gives 60, and 800 gives 120, cut to 90. On a screen 30 high the clamp
    // yields 50, so the next line lowers it to 30; a negative height ends as 0.
    h = std::clamp(h, 50, 90);
    return std::max(0, std::min(h, screenHeight));
}

AdRect LayoutBanner(AdSize size, AdPosition position, int screenWidth, int screenHeight) {
    AdRect r;
    if (size.fullWidth) {
        r.width = std::max(0, screenWidth);
        r.height = FullWidthBannerHeight(screenHeight);
    } else {
        r.width = size.width;
        r.height = size.height;
    }
    const int left = 0;
    const int right = screenWidth - r.width;
    // Negative when the banner is wider than the screen: 728 on 400 gives -164, overhanging both
    // sides equally.
    const int hcentre = (screenWidth - r.width) / 2;
    const int top = 0;
    const int bottom = screenHeight - r.height;
    const int vcentre = (screenHeight - r.height) / 2;
    switch (position.anchor) {
        case AdAnchor::Top:
            r.x = hcentre;
            r.y = top;
            break;
        case AdAnchor::Bottom:
            r.x = hcentre;
            r.y = bottom;
            break;
        case AdAnchor::TopLeft:
            r.x = left;
            r.y = top;
            break;
        case AdAnchor::TopRight:
            r.x = right;
            r.y = top;
            break;
        case AdAnchor::BottomLeft:
            r.x = left;
            r.y = bottom;
            break;
        case AdAnchor::BottomRight:
            r.x = right;
            r.y = bottom;
            break;
        case AdAnchor::Center:
            r.x = hcentre;
            r.y = vcentre;
            break;
        case AdAnchor::Custom:
            r.x = position.x;
            r.y = position.y;
            break;
    }
    return r;
}

}  // namespace tabby

// Ad types: the plain values that travel between the game's ad code and an advertising
// service: formats, screen positions, sizes, requests, errors, rewards and paid values.
// All are small copyable values with no behaviour beyond naming and layout.
#pragma once
#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <string_view>

namespace tabby {

//---- Formats -----------------------------------------------------------------------------

// The five kinds of ad the game asks for.
enum class AdFormat { Banner, Interstitial, Rewarded, RewardedInterstitial, AppOpen };

inline constexpr int kAdFormatCount = 5;

// "banner", "interstitial", "rewarded", "rewarded_interstitial", "app_open" (used in config files).
const char* ToString(AdFormat format);
// The inverse of ToString; empty for an unknown name.
std::optional<AdFormat> ParseAdFormat(std::string_view name);

//---- Screen positions --------------------------------------------------------------------

// Where a banner sits, in the service's own order, plus a custom place.
enum class AdAnchor { Top, Bottom, TopLeft, TopRight, BottomLeft, BottomRight, Center, Custom };

// A banner's screen position: an anchor, or (Custom) the banner's top-left corner in pixels
// from the screen's top-left corner.
struct AdPosition {
    AdAnchor anchor = AdAnchor::Top;
    int x = 0;  // Custom only
    int y = 0;  // Custom only

    constexpr AdPosition() = default;
    constexpr AdPosition(AdAnchor a) : anchor(a) {}  // implicit: ShowBanner(size, AdAnchor::Top)
    static constexpr AdPosition Custom(int px, int py) {
        AdPosition p(AdAnchor::Custom);
        p.x = px;
        p.y = py;
        return p;
    }
    friend constexpr bool operator==(const AdPosition&, const AdPosition&) = default;
};

//---- Sizes -------------------------------------------------------------------------------

// A banner size in pixels. A full-width size takes the screen's width and a height chosen
// from the screen (see LayoutBanner); its width and height fields are 0.
struct AdSize {
    int width = 320;
    int height = 50;
    bool fullWidth = false;

    static constexpr AdSize Banner() { return {320, 50, false}; }  // standard banner
    static constexpr AdSize LargeBanner() { return {320, 100, false}; }
    static constexpr AdSize MediumRectangle() { return {300, 250, false}; }  // "large banner" slot
    static constexpr AdSize FullBanner() { return {468, 60, false}; }
    static constexpr AdSize Leaderboard() { return {728, 90, false}; }
    // The full-width adaptive banner anchored at the top or bottom of the screen.
    static constexpr AdSize FullWidthBanner() { return {0, 0, true}; }
    friend constexpr bool operator==(const AdSize&, const AdSize&) = default;
};

// A rectangle on the screen in pixels, from the top-left corner.
struct AdRect {
    int x = 0;
    int y = 0;
    int width = 0;
    int height = 0;
    friend constexpr bool operator==(const AdRect&, const AdRect&) = default;
};

// Height of the full-width adaptive banner on a screen: 15 % of the screen height, at least
// 50 and at most 90 pixels (and never taller than the screen).
int FullWidthBannerHeight(int screenHeight);

// Where a banner of `size` at `position` lies on a screen of the given size. Anchored banners
// are centred along the edge they sit on; a custom position is used as given.
AdRect LayoutBanner(AdSize size, AdPosition position, int screenWidth, int screenHeight);

//---- Requests, errors, rewards -----------------------------------------------------------

// One ad request: key-value extras passed to the network (the game adds "npa").
struct AdRequest {
    std::map<std::string, std::string> extras;

    AdRequest& AddExtra(std::string key, std::string value) {
        extras[std::move(key)] = std::move(value);
        return *this;
    }
};

// Why a load or a show failed. Codes follow the usual network numbering.
struct AdError {
    static constexpr int kInternal = 0;
    static constexpr int kInvalidRequest = 1;
    static constexpr int kNetwork = 2;
    static constexpr int kNoFill = 3;
    static constexpr int kNotReady = 4;        // show of an ad that is not loaded
    static constexpr int kAlreadyShowing = 5;  // show while another full-screen ad is on show

    int code = kInternal;
    std::string message;
};

// The reward a rewarded ad grants when watched.
struct AdReward {
    std::string type = "reward";
    double amount = 1;
};

// What an impression earned (the "paid" notification): value in millionths of the currency.
struct AdValue {
    enum class Precision { Unknown, Estimated, PublisherProvided, Precise };
    Precision precision = Precision::Estimated;
    std::int64_t valueMicros = 0;
    std::string currencyCode = "USD";
};

// Screen orientation an app-open ad is laid out for.
enum class AdOrientation { Portrait, LandscapeLeft, LandscapeRight };

}  // namespace tabby

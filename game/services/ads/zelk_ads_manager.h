// ZelkAdsManager: the single entry point through which game code asks for advertisements.
// A static facade: every operation writes one log line ("Zelk Plugin::" + message) and forwards
// to the shared AdMobManager. Call it on the main thread only.
//
// Entry points for the rest of the game:
//   ZelkAdsManager::InitializeAds(consent, callBack)      start-up (initialize_sdk does this)
//   ZelkAdsManager::ShowBannerAd(AdSize::FullWidthBanner(), AdAnchor::Top)   / HideBannerAd()
//   ZelkAdsManager::ShowRectBanner(AdSize::MediumRectangle(), AdAnchor::BottomRight) / HideLargeBanner()
//   ZelkAdsManager::ShowInterstitialAd()                   shown only if one is loaded
//   ZelkAdsManager::ShowRewardedAd(onReward, noVideoAvailable)
//   ZelkAdsManager::isRewardedInterAdAvailable() / ShowRewardedInterstitial(handler)
//
// The rewarded-video contract every rewarded flow relies on:
//   - a video is loaded: `callback` runs once, on the main thread, in the frame update after the
//     service reports the reward; a video closed early or failing to show runs nothing, and the
//     caller is not told;
//   - no video is loaded (or ads are not initialized yet): `noVideoAvailable` runs at once,
//     inside the call (when not null), and `callback` is dropped.
//   A callback may run frames after the call: capture Refs, not raw pointers, to objects that
//   a scene load may destroy.
// Rewarded interstitial: the handler gets exactly one of onRewardGranted /
// onRewardAdDismissedBeforeGrant after the ad is dismissed, nothing when none is loaded or it
// fails to present (see IRewardedInterstitialHandler).
#pragma once
#include <functional>
#include <string>

#include "engine/services/ad_types.h"
#include "game/services/ads/rewarded_interstitial_handler.h"

namespace tabby::game {

class ZelkAdsManager {
public:
    static constexpr const char* TAG = "Zelk Plugin::";
    // True once the advertising service has reported that initialization completed.
    static inline bool isInitialized = false;

    static bool IsInitialized() { return isInitialized; }
    // Writes TAG followed directly by `msg` to the debug log.
    static void log(const std::string& msg);

    // `callBack` (may be null) runs on the main thread once initialization has completed.
    static void InitializeAds(bool consent, std::function<void()> callBack);
    static void ShowBannerAd(AdSize adSize, AdPosition bannerPosition);
    static void HideBannerAd();
    static void ShowRectBanner(AdSize adSize, AdPosition bannerPosition);
    static void HideLargeBanner();
    static void ShowRewardedAd(std::function<void()> callback, std::function<void()> noVideoAvailable = nullptr);
    static void ShowInterstitialAd();
    static bool isRewardedInterAdAvailable();
    static void ShowRewardedInterstitial(IRewardedInterstitialHandler* _delegate);
};

}  // namespace tabby::game

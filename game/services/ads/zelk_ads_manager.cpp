/*
 * Looks the shared AdMobManager up again on each call instead of caching it, so a call reaches
 * whichever manager is shared at that moment. With none, Manager logs the error and nothing is
 * forwarded; ShowRewardedAd then still runs its fallback, and isRewardedInterAdAvailable answers
 * false. The one piece of state kept here is isInitialized, set by the completion callback that
 * InitializeAds hands to the manager.
 */
#include "game/services/ads/zelk_ads_manager.h"

#include "engine/core/log.h"
#include "game/services/ads/ad_mob_manager.h"

namespace tabby::game {

namespace {
// The ad unit manager, or null with an error line: without one no ad can be served, and the
// call is a logged no-op rather than a crash.
AdMobManager* Manager() {
    AdMobManager* m = AdMobManager::sharedManager();
    if (!m) LogError(std::string(ZelkAdsManager::TAG) + "no AdMobManager in the loaded scenes; the ad call is ignored");
    return m;
}
}  // namespace

void ZelkAdsManager::log(const std::string& msg) { Log(std::string(TAG) + msg); }

void ZelkAdsManager::InitializeAds(bool consent, std::function<void()> callBack) {
    log("Initialize Calling");
    if (AdMobManager* m = Manager()) {
        m->initializeAds(consent, [callBack = std::move(callBack)] {
            // Set before callBack runs, so code inside it already sees IsInitialized() return
            // true.
            isInitialized = true;
            if (callBack) callBack();
        });
    }
    // Marks the end of this call, not of initialization, and is logged even without a manager.
    log("Initialize Called");
}

void ZelkAdsManager::ShowBannerAd(AdSize adSize, AdPosition bannerPosition) {
    log("ShowBanner Called");
    if (AdMobManager* m = Manager()) m->ShowBannerAd(adSize, bannerPosition);
}

void ZelkAdsManager::HideBannerAd() {
    log("HideBanner Called");
    if (AdMobManager* m = Manager()) m->HideBannerAd();
}

void ZelkAdsManager::ShowRectBanner(AdSize adSize, AdPosition bannerPosition) {
    log("ShowLargeBanner Called");
    if (AdMobManager* m = Manager()) m->ShowLargeBannerAd(adSize, bannerPosition);
}

void ZelkAdsManager::HideLargeBanner() {
    log("HideLargeBanner Called");
    if (AdMobManager* m = Manager()) m->HideLargeBannerAd();
}

void ZelkAdsManager::ShowRewardedAd(std::function<void()> callback, std::function<void()> noVideoAvailable) {
    log("RewardedAd Called");
    AdMobManager* m = Manager();
    // A missing manager counts as no loaded video, so both cases fall through to noVideoAvailable.
    if (m && m->isRewardedAdAvailable()) {
        m->ShowRewardedAd(std::move(callback));
        return;
    }
    if (noVideoAvailable) noVideoAvailable();
}

void ZelkAdsManager::ShowInterstitialAd() {
    log("InterstitialAd Called");
    AdMobManager* m = Manager();
    if (m && m->isInterstitialAdAvailable()) m->ShowInterstitialAd();
}

bool ZelkAdsManager::isRewardedInterAdAvailable() {
    AdMobManager* m = Manager();
    return m && m->isRewardedInterstitialAdAvailable();
}

void ZelkAdsManager::ShowRewardedInterstitial(IRewardedInterstitialHandler* _delegate) {
    log("RewardedInterstitialAd Called");
    // Availability is not tested here, unlike in ShowInterstitialAd; callers can ask
    // isRewardedInterAdAvailable first.
    if (AdMobManager* m = Manager()) m->ShowRewardedInterstitialAd(_delegate);
}

}  // namespace tabby::game

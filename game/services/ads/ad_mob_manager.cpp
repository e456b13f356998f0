// AdMobManager: life cycle, initialization, availability, showing and the per-frame delivery
// of rewards. The load walk and the service's notifications are in ad_mob_manager_loads.cpp.
#include "game/services/ads/ad_mob_manager.h"

#include <exception>
#include <utility>

#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/service_slot.h"
#include "engine/core/world.h"
#include "engine/render/screen.h"
#include "engine/services/ad_service.h"

namespace tabby::game {

namespace {
// Makes `m` the shared manager, unless another one is; the shared one keeps the screen awake.
bool Adopt(AdMobManager* m) {
    // A refused claim leaves the screen setting untouched. Both sharedManager and Awake come
    // through here, so a manager may be adopted by a lookup before its own Awake runs.
    if (!AdMobManager::adManager.Claim(m)) return false;
    Screen::sleepTimeout = SleepTimeout::NeverSleep;
    return true;
}

std::string What(const std::exception& e) { return e.what(); }
}  // namespace

// The search runs only while no instance is set. The result is null when there is no current world
// or it holds no AdMobManager, so callers must test it.
AdMobManager* AdMobManager::sharedManager() {
    if (!adManager) {
        if (World* w = World::Current())
            if (auto* found = w->FindObjectOfType<AdMobManager>()) Adopt(found);
    }
    return adManager.get();
}

void AdMobManager::log(const std::string& msg) { Log(std::string(TAG) + msg); }

void AdMobManager::Awake() {
    // The flag makes Update and OnDestroy return early, so an extra instance delivers no rewards
    // and does not release the shared instance's claim.
    if (!Adopt(this)) duplicate_ = true;
}

void AdMobManager::OnDestroy() {
    // After this no notification of ours runs: pending work is dropped, handlers unsubscribed.
    inbox_->Close();
    if (duplicate_) return;
    // Each Discard unsubscribes and destroys the slot's ad, and for the rewarded interstitial also
    // cancels a load still in flight.
    for (Slot s : {Slot::Interstitial, Slot::Rewarded, Slot::Banner, Slot::LargeBanner, Slot::RewardedInterstitial})
        Discard(s);
    adManager.Release(this);
}

// Returns null after logging an error, so each caller decides how to back out. Discard reads the
// service slot directly instead, which keeps teardown free of this error.
AdService* AdMobManager::Service() const {
    AdService* svc = ServiceSlot<AdService>::Current();
    if (!svc) LogError(std::string(TAG) + "no advertising service is installed; no ad is served");
    return svc;
}

AdRequest AdMobManager::Request() const {
    AdRequest r;
    // "npa" asks for non-personalized ads: "1" without consent, "0" with it. The value is read
    // when a request is built, so a change of consent reaches later requests only.
    r.AddExtra("npa", consent ? "0" : "1");
    return r;
}

//---- Initialization ---------------------------------------------------------------------

void AdMobManager::initializeAds(bool consent_, std::function<void()> callBack) {
    log("InitializationCalling");
    consent = consent_;
    // Without a service the call ends here: isInitialized stays as it was and `callBack` is not
    // run.
    AdService* svc = Service();
    if (!svc) return;
    auto inbox = inbox_;
    // The completion holds the inbox by shared pointer, so it can still post after the manager is
    // gone. `this` is used only inside the posted work, which a closed inbox drops.
    svc->Initialize([inbox, this, callBack] { inbox->Post([this, callBack] { OnInitialized(callBack); }); });
}

void AdMobManager::OnInitialized(const std::function<void()>& callBack) {
    log("Initialization Successful");
    // Must precede the loads, because CanStartLoad refuses them until the flag is set. Banners are
    // not requested here; they load when one is shown.
    isInitialized = true;
    FreshLoad(Slot::Interstitial);
    FreshLoad(Slot::Rewarded);
    if (isRewardedInterRequired) FreshLoad(Slot::RewardedInterstitial);
    // Runs last, when the first loads have been requested but their results have not been handled,
    // so the callback should not expect an ad to be ready.
    if (callBack) callBack();
}

//---- Availability -----------------------------------------------------------------------

bool AdMobManager::isInterstitialAdAvailable() {
    return Available(Slot::Interstitial, interstitial && interstitial->IsLoaded());
}
bool AdMobManager::isRewardedAdAvailable() { return Available(Slot::Rewarded, rewardedAd && rewardedAd->IsLoaded()); }
bool AdMobManager::isRewardedInterstitialAdAvailable() {
    // This format is held only after a successful load, so a non-null pointer already means ready
    // and no IsLoaded test is needed.
    return Available(Slot::RewardedInterstitial, rewardedInterstitialAd != nullptr);
}

//---- Full-screen ads --------------------------------------------------------------------

void AdMobManager::ShowInterstitialAd() {
    if (!isInitialized) {
        log("InterstitialShow! AdMob is Not Initialized yet.");
        return;
    }
    // The question itself starts a load when nothing is ready, so a refused show prepares a later
    // one.
    if (!isInterstitialAdAvailable()) return;
    try {
        OnShown(Slot::Interstitial);
        interstitial->Show();
    } catch (const std::exception& e) {
        // No close will follow a show that threw. With the flag left set, FreshLoad would put off
        // each later load of this slot, waiting for that close.
        onScreen_[static_cast<int>(Slot::Interstitial)] = false;
        log("InterstitialShow Failed! " + What(e));
    } catch (...) {
        onScreen_[static_cast<int>(Slot::Interstitial)] = false;
        log("InterstitialShow Failed! unknown error");
    }
}

void AdMobManager::ShowRewardedAd(std::function<void()> callBack) {
    // A reward reported for an earlier video is never delivered to this caller.
    isRewarded = false;
    if (!isInitialized) {
        log("RewardedShow! AdMob is Not Initialized yet.");
        return;
    }
    if (!isRewardedAdAvailable()) return;
    // Stored only once a loaded video exists, so a refused call leaves the earlier action in
    // place.
    RewardHandle = std::move(callBack);
    try {
        OnShown(Slot::Rewarded);
        rewardedAd->Show();
    } catch (const std::exception& e) {
        onScreen_[static_cast<int>(Slot::Rewarded)] = false;
        log("RewardedVideoShow! " + What(e));
    } catch (...) {
        onScreen_[static_cast<int>(Slot::Rewarded)] = false;
        log("RewardedVideoShow! unknown error");
    }
}

void AdMobManager::ShowRewardedInterstitialAd(IRewardedInterstitialHandler* _delegate) {
    if (!isInitialized) {
        log("ShowRewardedInterstitialAvailable! AdMob is Not Initialized yet.");
        return;
    }
    // Unlike the other two formats, this returns without starting a load; asking
    // isRewardedInterstitialAdAvailable first does that.
    if (!rewardedInterstitialAd) return;
    log("Showing RewardedInterstitialAd");
    // Both flags are cleared before the new handler is stored, so an undelivered outcome of an
    // earlier ad is not reported to it.
    isRewardedInterClosed = false;
    isRewardedInterReward = false;
    _rewardedInterHandler = _delegate;
    // A handler that is a game object or component is called only while it lives.
    Object* asObject = dynamic_cast<Object*>(_delegate);
    // An empty handlerLife_ can mean a plain handler or an object that has since died. This flag
    // tells the two apart when the outcome is delivered.
    handlerIsObject_ = asObject != nullptr;
    handlerLife_ = asObject;
    auto inbox = inbox_;
    try {
        // The flag is raised at once instead of being posted. The dismissal travels through the
        // inbox, so a reward reported before it is already visible when the outcome is delivered.
        rewardedInterstitialAd->Show(
            [inbox, this](const AdReward&) { inbox->IfOpen([this] { isRewardedInterReward = true; }); });
    } catch (const std::exception& e) {
        log("RewardedInterstitialShow Failed! " + What(e));
    } catch (...) {
        log("RewardedInterstitialShow Failed! unknown error");
    }
}

//---- Banners ----------------------------------------------------------------------------

void AdMobManager::ShowBannerAd(AdSize adSize, AdPosition bannerPosition) {
    ShowBannerSlot(Slot::Banner, adSize, bannerPosition);
}
void AdMobManager::ShowLargeBannerAd(AdSize adSize, AdPosition bannerPosition) {
    ShowBannerSlot(Slot::LargeBanner, adSize, bannerPosition);
}
void AdMobManager::HideBannerAd() { HideSlot(Slot::Banner); }
void AdMobManager::HideLargeBannerAd() { HideSlot(Slot::LargeBanner); }

void AdMobManager::ShowBannerSlot(Slot s, AdSize adSize, AdPosition bannerPosition) {
    const bool large = s == Slot::LargeBanner;
    if (!isInitialized) {
        log(large ? "LargeBannerShow! AdMob is Not Initialized yet." : "BannerShow! AdMob is Not Initialized yet.");
        return;
    }
    (large ? largeBannerStatus : bannerStatus) = BannerStatus::Showing;
    // While a banner of this slot is loading the request is dropped; the loading one will show.
    if (!CanStartLoad(s)) return;
    (large ? largeBannerAdSize : bannerAdSize) = adSize;
    (large ? largeBannerAdPosition : bannerAdPosition) = bannerPosition;
    // CanStartLoad has already passed, so the walk starts directly. The size and position must be
    // stored by now, because RequestBanner reads them for this id and for each fallback id.
    Index(s) = 0;
    RequestAt(s);
}

void AdMobManager::HideSlot(Slot s) {
    if (!isInitialized) return;
    const bool large = s == Slot::LargeBanner;
    if (large ? largeBannerView : bannerView) {
        Discard(s);
        // Cleared by hand, because Discard made the running request stale and a stale result
        // leaves the loading flag alone. Otherwise the next ShowBannerSlot would take a load to be
        // under way and drop its request.
        Loading(s) = false;
    }
    (large ? largeBannerStatus : bannerStatus) = BannerStatus::Hiding;
}

//---- Per-frame delivery -----------------------------------------------------------------

void AdMobManager::Update() {
    if (duplicate_) return;
    auto inbox = inbox_;  // keeps the inbox alive if a callback removes this manager at once
    // Drained before the deliveries, so a dismissal queued since the last frame raises
    // isRewardedInterClosed in time to be delivered in this same frame.
    inbox->Drain();
    // Drained work may have destroyed this manager, which closes the inbox. The local pointer can
    // still be asked, while members must no longer be touched.
    if (inbox->closed()) return;
    DeliverReward();
    DeliverRewardedInterstitialOutcome();
}

void AdMobManager::DeliverReward() {
    // The exchange reads and clears in one step, so a report arriving from the service's thread at
    // that moment is not lost. Several reports before one frame give a single delivery.
    if (!isRewarded.exchange(false)) return;
    log("Giving Reward");
    // A copy: the action may start another video, which replaces RewardHandle.
    if (auto action = RewardHandle) action();
    // If the video is still on screen, this only notes the wish and OnOffScreen starts the load at
    // the close.
    FreshLoad(Slot::Rewarded);
}

void AdMobManager::DeliverRewardedInterstitialOutcome() {
    if (!isRewardedInterClosed.exchange(false)) return;
    log("Giving Reward For Rewarded Interstitial");
    // Forget the handler before calling it, so a new ad it starts keeps its own handler.
    IRewardedInterstitialHandler* handler = std::exchange(_rewardedInterHandler, nullptr);
    // A plain handler counts as alive, because its lifetime cannot be observed here; its owner
    // must keep it valid until the outcome arrives.
    const bool alive = !handlerIsObject_ || handlerLife_;
    handlerLife_.reset();
    handlerIsObject_ = false;
    if (handler && !alive) {
        log("the rewarded interstitial's handler is gone; its outcome is dropped");
    } else if (handler) {
        if (isRewardedInterReward.exchange(false))
            handler->onRewardGranted();
        else
            handler->onRewardAdDismissedBeforeGrant();
    }
    // The dismissal normally started this load already, and the request is then dropped because
    // the slot is loading. It matters when that earlier attempt ended at once, for example on an
    // exception.
    FreshLoad(Slot::RewardedInterstitial);
}

}  // namespace tabby::game

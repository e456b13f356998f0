/*
 * Start claims the single-instance slot and requests an ad. The service's answers do not touch the
 * manager directly: each is posted to the inbox as a closure, and Update drains them, so OnLoaded
 * and OnDismissed run there. The first ad to load goes straight on to ShowAdIfAvailable, whose
 * handlers then update `ad` and `isShowingAd` until dismissal brings up the banner. The closures
 * hold a raw `this`, which stays usable because OnDestroy closes the inbox before it releases
 * anything.
 */
#include "game/services/ads/app_open_ad_manager.h"

#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/service_slot.h"
#include "engine/core/world.h"
#include "engine/prefs/prefs.h"
#include "engine/services/ad_service.h"
#include "game/services/ads/zelk_ads_manager.h"

namespace tabby::game {

void AppOpenAdManager::Debugger(const std::string& msg) { Log("ZelkPlugin:: " + msg); }

void AppOpenAdManager::Start() {
    // When the slot is already taken, this manager requests nothing and its Update leaves the
    // inbox undrained.
    if (!instance.Claim(this)) {
        duplicate_ = true;
        return;
    }
    LoadAd();
}

void AppOpenAdManager::Update() {
    if (duplicate_) return;
    auto inbox = inbox_;  // keeps the inbox alive if a callback removes this manager at once
    inbox->Drain();
}

void AppOpenAdManager::OnDestroy() {
    // Closing comes first: it drops queued closures that point at this manager and refuses later
    // ones.
    inbox_->Close();
    // A nonzero ticket means a load is still outstanding; OnLoaded sets it back to 0.
    if (ticket_) {
        if (AdService* svc = ServiceSlot<AdService>::Current()) svc->CancelLoad(ticket_);
        ticket_ = 0;
    }
    if (ad) {
        ad->Unsubscribe();
        ad->Destroy();
        ad.reset();
    }
    instance.Release(this);
}

void AppOpenAdManager::LoadAd() {
    AdService* svc = ServiceSlot<AdService>::Current();
    if (!svc) {
        LogError("ZelkPlugin:: no advertising service is installed; no app-open ad is loaded");
        return;
    }
    if (AppOpenID.empty()) {
        LogError("ZelkPlugin:: no app-open ad unit id is configured in AppOpenID");
        return;
    }
    AdRequest request;
    // Only a stored 2 gives "0". A stored 1, or no stored value (read as 0), gives "1".
    request.AddExtra("npa", Prefs::GetInt("ConsentValue", 0) == 2 ? "0" : "1");
    auto inbox = inbox_;
    ticket_ = svc->LoadAppOpen(
        AppOpenID, request, AdOrientation::LandscapeLeft,
        [inbox, this](AppOpenAdPtr loaded, std::optional<AdError> error) {
            inbox->Post([this, loaded = std::move(loaded), error = std::move(error)] { OnLoaded(loaded, error); });
        });
}

void AppOpenAdManager::OnLoaded(AppOpenAdPtr loaded, const std::optional<AdError>& error) {
    ticket_ = 0;
    if (error || !loaded) {
        Debugger("Failed to load the ad. (reason: " + (error ? error->message : std::string("no ad")) + ")");
        return;  // no retry in this run
    }
    Debugger("AdLoaded Successfully");
    if (ad) {  // a second LoadAd call finished: keep only the newest
        ad->Unsubscribe();
        ad->Destroy();
    }
    ad = std::move(loaded);
    if (firstRunOnly) {
        // Cleared before showing, so an ad from a later LoadAd is only kept until
        // ShowAdIfAvailable is called.
        firstRunOnly = false;
        ShowAdIfAvailable();
    }
}

void AppOpenAdManager::ShowAdIfAvailable() {
    if (!ad || isShowingAd) {
        // The log tells the two refusals apart: "False" means no ad is loaded, "True" that one is
        // already on screen.
        Debugger(std::string("IsAdAvailable: ") + (ad ? "True" : "False"));
        return;
    }
    Debugger("Functions Registered");
    auto inbox = inbox_;
    FullScreenContentEvents ev;
    ev.onDismissed = [inbox, this] { inbox->Post([this] { OnDismissed(); }); };
    ev.onFailedToPresent = [inbox, this](const AdError& e) {
        // The message is copied because the closure runs later, when the handler's reference
        // argument may be gone.
        inbox->Post([this, m = e.message] {
            Debugger("Failed to present the ad (reason: " + m + ")");
            ad.reset();
        });
    };
    ev.onPresented = [inbox, this] {
        inbox->Post([this] {
            Debugger("Displayed app open ad");
            isShowingAd = true;
        });
    };
    ev.onImpression = [inbox] { inbox->Post([] { Debugger("Recorded ad impression"); }); };
    ev.onPaid = [inbox](const AdValue& v) {
        inbox->Post([currency = v.currencyCode, value = v.valueMicros] {
            Debugger("Received paid event. (currency: " + currency + ", value: " + std::to_string(value));
        });
    };
    // The handlers are attached before Show, so its earliest notifications already find them.
    ad->Subscribe(std::move(ev));
    Debugger("Show Ad Successfully Called");
    ad->Show();
}

// Dropping the ad makes IsAdAvailable false, so showing another needs a new LoadAd.
void AppOpenAdManager::OnDismissed() {
    Debugger("Closed app open ad");
    ad.reset();
    isShowingAd = false;
    shownAd = true;
    ZelkAdsManager::ShowBannerAd(AdSize::FullWidthBanner(), AdAnchor::Top);
}

}  // namespace tabby::game

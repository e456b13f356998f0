// AdMobManager: loading with fallback down each id list, and the service's notifications.
// Handlers run on the service's thread and only post to the inbox (or raise an atomic flag);
// everything they post runs on the main thread from Update. A notification that belongs to an
// ad the manager has since replaced or dropped is "stale": it is logged and changes nothing.
#include <exception>
#include <stdexcept>
#include <utility>

#include "engine/core/log.h"
#include "engine/core/service_slot.h"
#include "engine/services/ad_service.h"
#include "game/services/ads/ad_mob_manager.h"

namespace tabby::game {

// What differs between the five slots: where their configuration and state live, and their
// log lines.
struct AdMobManager::SlotInfo {
    // Pointers to members let one walk serve all the slots: combined with `this` they name the
    // field of the slot at hand, so the load code needs no switch to find its state.
    std::vector<std::string> AdMobManager::*ids;  // the configured unit ids
    int AdMobManager::*index;                     // the id being tried
    bool AdMobManager::*loading;                  // a load walk is under way
    const char* name;                             // for configuration errors
    const char* notInitialized;                   // a load asked for before initialization
    // Empty for the two banner slots, because Available is called for the full-screen formats
    // only.
    const char* availableNotInitialized;          // availability asked for before initialization
    const char* failed;                           // followed by the service's message
    const char* loaded;
    const char* requestFailed;  // an error raised while creating or requesting, then its text
};

// The rows must stand in the order of the Slot enumerators, since the enum value is the index:
// Interstitial is 0, Rewarded 1, Banner 2, LargeBanner 3 and RewardedInterstitial 4. The
// generation_, onScreen_ and reloadAfterClose_ arrays are indexed the same way, so a new slot
// means a new row here and longer arrays.
const AdMobManager::SlotInfo& AdMobManager::Info(Slot s) {
    static const SlotInfo infos[] = {
        {&AdMobManager::interID, &AdMobManager::interIndex, &AdMobManager::isInterLoading, "interID",
         "InterstitialLoad! AdMob is Not Initialized yet.", "isInterstitialAvailable! AdMob is Not Initialized yet.",
         "HandleFailedToReceiveInterstitialAd event received with message: ",
         "HandleInterstitialAdLoaded event received", "InterstitialAd Load Failed with errorr: "},
        {&AdMobManager::rewardedID, &AdMobManager::rewardedIndex, &AdMobManager::isRewardedLoading, "rewardedID",
         "RewardedLoad! AdMob is Not Initialized yet.", "RewaredAvailable! AdMob is Not Initialized yet.",
         "HandleRewardedAdFailedToLoad event received with message: ", "HandleRewardedAdLoaded event received",
         "RewardedAd Load Failed with error: "},
        {&AdMobManager::bannerID, &AdMobManager::bannerIndex, &AdMobManager::isBannerLoading, "bannerID",
         "BannerLoad! AdMob is Not Initialized yet.", "", "HandleFailedToReceiveBannerAd event received with message: ",
         "HandleBannerAdLoaded event received", "BannerAd Load Failed with error: "},
        {&AdMobManager::BigBannerID, &AdMobManager::BigBannerIndex, &AdMobManager::isBigBannerLoading, "BigBannerID",
         "LargeBannerLoad! AdMob is Not Initialized yet.", "",
         "HandleFailedToReceiveLargeBannerAd event received with message: ", "HandleLargeBannerAdLoaded event received",
         "LargeBannerAd Load Failed with error: "},
        {&AdMobManager::rewardedInterstitialID, &AdMobManager::rewardedInterIndex,
         &AdMobManager::isRewardedInterLoading, "rewardedInterstitialID",
         "LoadRewardedInterstitialAvailable! AdMob is Not Initialized yet.",
         "isRewardedInterstitialAvailable! AdMob is Not Initialized yet.", "RewardedInterstitial load Failed: ",
         "RewardedInterstitial loaded", "RewardedInterstitial Load Failed with error: "},
    };
    return infos[static_cast<int>(s)];
}

std::vector<std::string>& AdMobManager::Ids(Slot s) { return this->*Info(s).ids; }
int& AdMobManager::Index(Slot s) { return this->*Info(s).index; }
bool& AdMobManager::Loading(Slot s) { return this->*Info(s).loading; }

//---- The walk ---------------------------------------------------------------------------

bool AdMobManager::CanStartLoad(Slot s) {
    if (!isInitialized) {
        log(Info(s).notInitialized);
        return false;
    }
    // Each slot has one walk at a time. A second request is dropped silently, since the running
    // walk will bring an ad or try the remaining ids.
    if (Loading(s)) return false;
    // RequestAt indexes the list without a check of its own, so an empty list has to be stopped
    // here.
    if (Ids(s).empty()) {
        LogError(std::string(TAG) + "no ad unit id is configured in " + Info(s).name);
        return false;
    }
    return true;
}

bool AdMobManager::Available(Slot s, bool ready) {
    if (!isInitialized) {
        log(Info(s).availableNotInitialized);
        return false;
    }
    if (ready) return true;
    // The answer is still false after this, as the result arrives through the inbox at the
    // earliest in a later drain.
    FreshLoad(s);
    return false;
}

void AdMobManager::FreshLoad(Slot s) {
    if (!CanStartLoad(s)) return;
    const int slot = static_cast<int>(s);
    // RequestAt would discard the ad being watched, so the wish is only recorded. Just the
    // interstitial and the rewarded video ever raise this flag, through OnShown.
    if (onScreen_[slot]) {
        reloadAfterClose_[slot] = true;  // see OnOffScreen
        return;
    }
    // Each fresh walk begins with the preferred id, even if the previous one succeeded further
    // down the list.
    Index(s) = 0;
    RequestAt(s);
}

void AdMobManager::OnShown(Slot s) {
    const int slot = static_cast<int>(s);
    onScreen_[slot] = true;
    // A reload noted before this showing must not be started by this ad's close.
    reloadAfterClose_[slot] = false;
}

void AdMobManager::OnOffScreen(Slot s, std::uint64_t gen) {
    const int slot = static_cast<int>(s);
    // A late close of a replaced ad carries an older generation and must not mark the ad now in
    // the slot as off screen.
    if (gen != generation_[slot] || !onScreen_[slot]) return;
    // Lowered before FreshLoad, which would otherwise see the ad as still showing and postpone the
    // load again.
    onScreen_[slot] = false;
    if (std::exchange(reloadAfterClose_[slot], false)) FreshLoad(s);
}

void AdMobManager::RequestAt(Slot s) {
    const int slot = static_cast<int>(s);
    // Both branches advance the generation, which makes the notifications of the previous request
    // stale. The held rewarded interstitial stays usable while its replacement loads;
    // OnRewardedInterstitialLoaded swaps it out.
    if (s == Slot::RewardedInterstitial)
        ++generation_[slot];  // an ad already held is kept
    else
        Discard(s);
    // Read after the step above, so the new request carries the current number. Taken earlier, its
    // own results would be treated as stale.
    const std::uint64_t gen = generation_[slot];
    AdService* svc = Service();
    if (!svc) {
        // During a fallback the flag is still set from the failed id, so it has to be cleared here
        // or the slot would refuse all later loads.
        Loading(s) = false;
        return;
    }
    // The index is valid on both ways in: 0 on a list CanStartLoad found non-empty, or a next
    // index OnLoadFailed compared with the size.
    const std::string id = Ids(s)[Index(s)];
    try {
        switch (s) {
            case Slot::Interstitial:
                RequestInterstitial(*svc, id, gen);
                break;
            case Slot::Rewarded:
                RequestRewarded(*svc, id, gen);
                break;
            case Slot::Banner:
            case Slot::LargeBanner:
                RequestBanner(*svc, s, id, gen);
                break;
            case Slot::RewardedInterstitial:
                RequestRewardedInterstitial(*svc, id, gen);
                break;
        }
        // Setting the flag after the request is early enough. Even a result reported during the
        // call is only posted, and Update handles it on this thread later.
        Loading(s) = true;
    } catch (const std::exception& e) {
        // An exception ends the walk instead of moving to the next id, and the next fresh load
        // starts again at id 0. Discard also advances the generation, so anything a half-made ad
        // still reports is ignored.
        log(Info(s).requestFailed + std::string(e.what()));
        if (s != Slot::RewardedInterstitial) Discard(s);
        Loading(s) = false;  // a later fresh request may try again
    } catch (...) {
        log(Info(s).requestFailed + std::string("unknown error"));
        if (s != Slot::RewardedInterstitial) Discard(s);
        Loading(s) = false;
    }
}

void AdMobManager::OnLoaded(Slot s, std::uint64_t gen) {
    log(Info(s).loaded);
    // After a stale success the flag belongs to a newer request. Clearing it would let a second
    // walk start beside the running one.
    if (gen == generation_[static_cast<int>(s)]) Loading(s) = false;
}

void AdMobManager::OnLoadFailed(Slot s, std::uint64_t gen, const std::string& message) {
    log(Info(s).failed + message);
    if (gen != generation_[static_cast<int>(s)]) return;
    // With three ids, a failure at index 0 gives 1 < 3 and requests index 1, a failure there
    // requests index 2, and a failure at 2 gives 3 < 3, which is false, so the walk ends.
    if (Index(s) + 1 < static_cast<int>(Ids(s).size())) {
        ++Index(s);  // next id; the loading flag stays set
        RequestAt(s);
    } else {
        Loading(s) = false;  // every id failed: wait for the next fresh request
    }
}

void AdMobManager::Discard(Slot s) {
    // Notifications already queued for the old ad cannot be recalled; the new number makes the
    // handlers that compare it ignore them.
    ++generation_[static_cast<int>(s)];
    onScreen_[static_cast<int>(s)] = false;
    reloadAfterClose_[static_cast<int>(s)] = false;
    // Generic because the slots hold different ad types. Unsubscribing comes first, so events
    // raised by Destroy no longer reach the manager, and an empty slot is left as it is.
    auto drop = [](auto& ad) {
        if (!ad) return;
        ad->Unsubscribe();
        ad->Destroy();
        ad.reset();
    };
    switch (s) {
        case Slot::Interstitial:
            drop(interstitial);
            break;
        case Slot::Rewarded:
            drop(rewardedAd);
            break;
        case Slot::Banner:
            drop(bannerView);
            break;
        case Slot::LargeBanner:
            drop(largeBannerView);
            break;
        case Slot::RewardedInterstitial:
            // This case is reached only from OnDestroy. A non-zero ticket means a load is in
            // flight, and it is cancelled before the held ad is dropped.
            if (rewardedInterTicket_) {
                if (AdService* svc = ServiceSlot<AdService>::Current()) svc->CancelLoad(rewardedInterTicket_);
                rewardedInterTicket_ = 0;
            }
            DropHeldRewardedInterstitial();
            break;
    }
}

//---- Requests per format ----------------------------------------------------------------

void AdMobManager::RequestInterstitial(AdService& svc, const std::string& id, std::uint64_t gen) {
    // Creation, subscription and loading must follow in this order, so no result can arrive before
    // its handler is in place. What is thrown here is caught in RequestAt, which discards the ad
    // and clears the loading flag.
    interstitial = svc.CreateInterstitial(id);
    if (!interstitial) throw std::runtime_error("the service made no interstitial");
    auto inbox = inbox_;
    InterstitialEvents ev;
    // Two stages: the outer function runs on the service's thread and only posts, the inner one
    // runs in Update. `gen` is copied into both, so the result is judged against the request that
    // caused it.
    ev.onLoaded = [inbox, this, gen] { inbox->Post([this, gen] { OnLoaded(Slot::Interstitial, gen); }); };
    ev.onFailedToLoad = [inbox, this, gen](const AdError& e) {
        // The message is copied, because the error is passed by reference and the posted work runs
        // after this call has returned.
        inbox->Post([this, gen, m = e.message] { OnLoadFailed(Slot::Interstitial, gen, m); });
    };
    ev.onOpened = [inbox] { inbox->Post([] { log("HandleInterstitialAdOpened event received"); }); };
    ev.onClosed = [inbox, this, gen] {
        inbox->Post([this, gen] {
            log("HandleInterstitialAdClosed event received");
            // If a reload was waiting, this starts it. That advances the generation, so the test
            // on the next line fails and no second load is asked for; without a waiting reload the
            // next line requests the following interstitial.
            OnOffScreen(Slot::Interstitial, gen);
            if (gen == generation_[static_cast<int>(Slot::Interstitial)]) FreshLoad(Slot::Interstitial);
        });
    };
    ev.onFailedToShow = [inbox, this, gen](const AdError& e) {
        inbox->Post([this, gen, m = e.message] {
            log("HandleInterstitialAdFailedToShow event received with message: " + m);
            // No new load is requested for a failed show unless one was asked for while the slot
            // counted as on screen; otherwise the next availability question decides.
            OnOffScreen(Slot::Interstitial, gen);
        });
    };
    interstitial->Subscribe(std::move(ev));
    interstitial->LoadAd(Request());
}

void AdMobManager::RequestRewarded(AdService& svc, const std::string& id, std::uint64_t gen) {
    rewardedAd = svc.CreateRewarded(id);
    if (!rewardedAd) throw std::runtime_error("the service made no rewarded video");
    auto inbox = inbox_;
    RewardedEvents ev;
    ev.onLoaded = [inbox, this, gen] { inbox->Post([this, gen] { OnLoaded(Slot::Rewarded, gen); }); };
    ev.onFailedToLoad = [inbox, this, gen](const AdError& e) {
        inbox->Post([this, gen, m = e.message] { OnLoadFailed(Slot::Rewarded, gen, m); });
    };
    ev.onOpened = [inbox] { inbox->Post([] { log("HandleRewardedAdOpening event received"); }); };
    ev.onFailedToShow = [inbox, this, gen](const AdError& e) {
        inbox->Post([this, gen, m = e.message] {
            log("HandleRewardedAdFailedToShow event received with message: " + m);
            OnOffScreen(Slot::Rewarded, gen);
        });
    };
    ev.onClosed = [inbox, this, gen] {
        inbox->Post([this, gen] {
            log("HandleRewardedAdClosed event received");
            // Unlike the interstitial's close, this loads only when a reload was waiting. After a
            // video closed without a reward, the next availability question starts the load.
            OnOffScreen(Slot::Rewarded, gen);
        });
    };
    ev.onUserEarnedReward = [inbox, this](const AdReward&) {
        // Raised directly on the service's thread, which the atomic flag allows, and only while
        // the inbox is open, since the closure uses `this`. DeliverReward picks it up; only the
        // log line takes the queue.
        inbox->IfOpen([this] { isRewarded = true; });
        inbox->Post([] { log("HandleRewardedAdRewarded event received"); });
    };
    rewardedAd->Subscribe(std::move(ev));
    rewardedAd->LoadAd(Request());
}

void AdMobManager::RequestBanner(AdService& svc, Slot s, const std::string& id, std::uint64_t gen) {
    const bool large = s == Slot::LargeBanner;
    Log(large ? "<color=red>===================Large Rectangele Banner Request==================</color>"
              : "<color=red>===================Banner Request==================</color>");
    // A reference to the slot's own pointer, so the banner is stored in the manager before the
    // null test and RequestAt's Discard can reach it if a later step throws.
    BannerViewPtr& view = large ? largeBannerView : bannerView;
    view = large ? svc.CreateBanner(id, largeBannerAdSize, largeBannerAdPosition)
                 : svc.CreateBanner(id, bannerAdSize, bannerAdPosition);
    if (!view) throw std::runtime_error("the service made no banner");
    // The banner keeps its handlers, so a shared pointer captured in them would make it own
    // itself. The weak one also lets queued work notice that the banner has gone.
    std::weak_ptr<BannerView> weak = view;
    auto inbox = inbox_;
    BannerEvents ev;
    ev.onLoaded = [inbox, this, s, gen, weak] { inbox->Post([this, s, gen, weak] { OnBannerLoaded(s, gen, weak); }); };
    ev.onFailedToLoad = [inbox, this, s, gen](const AdError& e) {
        inbox->Post([this, s, gen, m = e.message] { OnLoadFailed(s, gen, m); });
    };
    // Pointers to string literals remain valid for the whole run, so the queued log calls may hold
    // them without a copy.
    const char* opened = large ? "HandleLargeBannerAdOpened event received" : "HandleBannerAdOpened event received";
    const char* closed = large ? "HandleLargeBannerAdClosed event received" : "HandleBannerAdClosed event received";
    ev.onOpened = [inbox, opened] { inbox->Post([opened] { log(opened); }); };
    ev.onClosed = [inbox, closed] { inbox->Post([closed] { log(closed); }); };
    view->Subscribe(std::move(ev));
    view->LoadAd(Request());
}

void AdMobManager::OnBannerLoaded(Slot s, std::uint64_t gen, const std::weak_ptr<BannerView>& banner) {
    const bool large = s == Slot::LargeBanner;
    log(Info(s).loaded);
    // The hide test comes before the generation test on purpose: a banner that is already stale
    // but still alive is hidden too. Only the loading flag depends on the generation.
    if ((large ? largeBannerStatus : bannerStatus) == BannerStatus::Hiding) {
        // Asked away while it was loading: never leave it on screen.
        if (auto b = banner.lock()) b->Hide();
        log(large ? "HandleLargeBannerAdHide Call Received" : "HandleBannerAdHide Call Received");
    }
    if (gen == generation_[static_cast<int>(s)]) Loading(s) = false;
}

//---- Rewarded interstitial --------------------------------------------------------------

void AdMobManager::RequestRewardedInterstitial(AdService& svc, const std::string& id, std::uint64_t gen) {
    auto inbox = inbox_;
    // The rewarded interstitial request carries no extra.
    rewardedInterTicket_ = svc.LoadRewardedInterstitial(
        id, AdRequest{}, [inbox, this, gen](RewardedInterstitialAdPtr ad, std::optional<AdError> error) {
            // The ad and the error are moved into the queued work, which keeps the ad alive until
            // the main thread takes it over. As the result is only queued, the ticket above is
            // stored before it is handled.
            inbox->Post([this, gen, ad = std::move(ad), error = std::move(error)] {
                OnRewardedInterstitialLoaded(gen, ad, error);
            });
        });
}

void AdMobManager::OnRewardedInterstitialLoaded(std::uint64_t gen, RewardedInterstitialAdPtr ad,
                                                const std::optional<AdError>& error) {
    const int slot = static_cast<int>(Slot::RewardedInterstitial);
    // The current request has finished, so there is nothing left to cancel. A stale result leaves
    // the ticket, which belongs to a newer request.
    if (gen == generation_[slot]) rewardedInterTicket_ = 0;
    if (error || !ad) {
        if (ad) ad->Destroy();
        // OnLoadFailed compares the generation itself, so a stale failure is logged there without
        // advancing the walk.
        OnLoadFailed(Slot::RewardedInterstitial, gen, error ? error->message : "no ad");
        return;
    }
    log(Info(Slot::RewardedInterstitial).loaded);
    if (gen != generation_[slot]) {
        // A stale ad was never held, so no Discard would reach it; it has to be destroyed here.
        ad->Destroy();
        return;
    }
    isRewardedInterLoading = false;
    // The old ad goes only now that its replacement has arrived. This also advances
    // heldGeneration_, so it must come before the subscription, which records that number for the
    // new ad.
    DropHeldRewardedInterstitial();
    rewardedInterstitialAd = std::move(ad);
    SubscribeHeldRewardedInterstitial();
}

void AdMobManager::SubscribeHeldRewardedInterstitial() {
    // A held ad needs its own number, because generation_ moves on with each request while the ad
    // stays. The first ad subscribes with 1 and its replacement with 2, so a late event carrying 1
    // does not drop the second ad.
    const std::uint64_t held = heldGeneration_;
    auto inbox = inbox_;
    FullScreenContentEvents ev;
    ev.onFailedToPresent = [inbox, this, held](const AdError&) {
        inbox->Post([this, held] {
            log("Rewarded interstitial ad has failed to present.");
            if (held == heldGeneration_) DropHeldRewardedInterstitial();
        });
    };
    ev.onPresented = [inbox] { inbox->Post([] { log("Rewarded interstitial ad has presented."); }); };
    ev.onDismissed = [inbox, this, held] {
        inbox->Post([this, held] {
            log("Rewarded interstitial ad has dismissed presentation.");
            // A dismissed ad is used up. Dropping it makes isRewardedInterstitialAdAvailable
            // answer false until the load requested next delivers another one.
            if (held == heldGeneration_) DropHeldRewardedInterstitial();
            FreshLoad(Slot::RewardedInterstitial);
            // Raised on the main thread while Update drains the inbox, so the handler is called
            // later in the same Update.
            isRewardedInterClosed = true;
        });
    };
    ev.onPaid = [inbox](const AdValue&) {
        inbox->Post([] { log("Rewarded interstitial ad has received a paid event."); });
    };
    rewardedInterstitialAd->Subscribe(std::move(ev));
}

void AdMobManager::DropHeldRewardedInterstitial() {
    // Advanced even when nothing is held, so each ad stored afterwards gets a number that no
    // earlier event carries.
    ++heldGeneration_;
    if (!rewardedInterstitialAd) return;
    rewardedInterstitialAd->Unsubscribe();
    rewardedInterstitialAd->Destroy();
    rewardedInterstitialAd.reset();
}

}  // namespace tabby::game

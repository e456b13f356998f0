// AdService: the advertising service as the game's ad code sees it. One service object
// initializes the network, creates banners, interstitials and rewarded videos by ad unit id,
// and loads rewarded interstitials and app-open ads with a completion.
//
// Threading contract (read this before writing a listener):
//  - Every operation may be called from any thread, including from inside a notification.
//  - Every notification and completion runs on the SERVICE'S OWN THREAD, never inside the
//    call that caused it and never on the game's main thread. Listeners must only record
//    what happened (atomics, or a queue the main thread drains) and do the game's work on
//    the main thread later.
//  - Notifications of one service arrive one at a time, in the order they happened.
//  - After Unsubscribe() or Destroy() returns on a thread other than the service's, no
//    notification of that ad is running or will run, so the listener's owner may go away.
//    Called from inside a notification (on the service thread) they return at once.
//  - Ads are held by shared_ptr; dropping the last reference destroys the ad. Ads may outlive
//    the service: their operations then do nothing.
#pragma once
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "engine/services/ad_types.h"

namespace tabby {

//---- Notifications -----------------------------------------------------------------------
// Each field may be empty; an empty one is simply not called.

// Banner notifications. Opened/closed: the player opened the banner's landing page and came back.
struct BannerEvents {
    std::function<void()> onLoaded;
    std::function<void(const AdError&)> onFailedToLoad;
    std::function<void()> onOpened;
    std::function<void()> onClosed;
};

// Interstitial notifications. Opened: now on screen; closed: the player closed it.
struct InterstitialEvents {
    std::function<void()> onLoaded;
    std::function<void(const AdError&)> onFailedToLoad;
    std::function<void()> onOpened;
    std::function<void()> onClosed;
    std::function<void(const AdError&)> onFailedToShow;
    std::function<void(const AdValue&)> onPaid;
};

// Rewarded video notifications: those of an interstitial plus the reward.
struct RewardedEvents {
    std::function<void()> onLoaded;
    std::function<void(const AdError&)> onFailedToLoad;
    std::function<void()> onOpened;
    std::function<void()> onClosed;
    std::function<void(const AdError&)> onFailedToShow;
    std::function<void(const AdReward&)> onUserEarnedReward;  // before onClosed
    std::function<void(const AdValue&)> onPaid;
};

// Notifications of an ad loaded with a completion (rewarded interstitial, app-open ad).
struct FullScreenContentEvents {
    std::function<void()> onPresented;                      // now on screen
    std::function<void()> onDismissed;                      // the player closed it
    std::function<void(const AdError&)> onFailedToPresent;  // nothing went on screen
    std::function<void()> onImpression;                     // the impression was recorded
    std::function<void(const AdValue&)> onPaid;
};

//---- Ad objects --------------------------------------------------------------------------

// A banner: created for a unit id, size and position; shown as soon as it has loaded unless
// it was hidden. Loading again refreshes it in place.
class BannerView {
public:
    virtual ~BannerView() = default;
    virtual const std::string& UnitId() const = 0;
    virtual AdSize Size() const = 0;
    virtual AdPosition Position() const = 0;
    virtual void Subscribe(BannerEvents events) = 0;  // replaces earlier handlers
    virtual void Unsubscribe() = 0;
    virtual void LoadAd(const AdRequest& request) = 0;
    virtual void Show() = 0;     // make visible (once loaded)
    virtual void Hide() = 0;     // keep off screen, also when a load completes later
    virtual void Destroy() = 0;  // off screen for good; handlers dropped, pending loads dropped
};

// An interstitial: created for a unit id, loaded, shown once.
class InterstitialAd {
public:
    virtual ~InterstitialAd() = default;
    virtual const std::string& UnitId() const = 0;
    virtual void Subscribe(InterstitialEvents events) = 0;
    virtual void Unsubscribe() = 0;
    virtual void LoadAd(const AdRequest& request) = 0;
    virtual bool IsLoaded() const = 0;  // loaded and not yet shown
    virtual void Show() = 0;            // not loaded: onFailedToShow
    virtual void Destroy() = 0;
};

// A rewarded video: like an interstitial, and grants a reward when watched long enough.
class RewardedAd {
public:
    virtual ~RewardedAd() = default;
    virtual const std::string& UnitId() const = 0;
    virtual void Subscribe(RewardedEvents events) = 0;
    virtual void Unsubscribe() = 0;
    virtual void LoadAd(const AdRequest& request) = 0;
    virtual bool IsLoaded() const = 0;
    virtual void Show() = 0;
    virtual void Destroy() = 0;
};

// A loaded rewarded interstitial, handed over by LoadRewardedInterstitial's completion.
class RewardedInterstitialAd {
public:
    virtual ~RewardedInterstitialAd() = default;
    virtual const std::string& UnitId() const = 0;
    virtual void Subscribe(FullScreenContentEvents events) = 0;
    virtual void Unsubscribe() = 0;
    // Shows the ad once; `onReward` runs (on the service thread) when the reward is earned,
    // before onDismissed. Nothing runs if the player closes it early.
    virtual void Show(std::function<void(const AdReward&)> onReward) = 0;
    virtual void Destroy() = 0;
};

// A loaded app-open ad, handed over by LoadAppOpen's completion.
class AppOpenAd {
public:
    virtual ~AppOpenAd() = default;
    virtual const std::string& UnitId() const = 0;
    virtual void Subscribe(FullScreenContentEvents events) = 0;
    virtual void Unsubscribe() = 0;
    virtual void Show() = 0;
    virtual void Destroy() = 0;
};

using BannerViewPtr = std::shared_ptr<BannerView>;
using InterstitialAdPtr = std::shared_ptr<InterstitialAd>;
using RewardedAdPtr = std::shared_ptr<RewardedAd>;
using RewardedInterstitialAdPtr = std::shared_ptr<RewardedInterstitialAd>;
using AppOpenAdPtr = std::shared_ptr<AppOpenAd>;

// Completions: exactly one of `ad` and `error` is set.
using RewardedInterstitialLoadCallback =
    std::function<void(RewardedInterstitialAdPtr ad, std::optional<AdError> error)>;
using AppOpenLoadCallback = std::function<void(AppOpenAdPtr ad, std::optional<AdError> error)>;

// Identifies a load started with a completion, for CancelLoad. 0 is never a valid ticket.
using AdLoadTicket = std::uint64_t;

//---- The service -------------------------------------------------------------------------

class AdService {
public:
    virtual ~AdService() = default;

    // Starts the network; `onComplete` runs on the service thread once it is ready. Calling
    // again after completion reports completion again.
    virtual void Initialize(std::function<void()> onComplete) = 0;
    virtual bool IsInitialized() const = 0;

    virtual BannerViewPtr CreateBanner(std::string unitId, AdSize size, AdPosition position) = 0;
    virtual InterstitialAdPtr CreateInterstitial(std::string unitId) = 0;
    virtual RewardedAdPtr CreateRewarded(std::string unitId) = 0;

    // Loads an ad and hands it (or the error) to `onLoaded` on the service thread.
    virtual AdLoadTicket LoadRewardedInterstitial(std::string unitId, const AdRequest& request,
                                                  RewardedInterstitialLoadCallback onLoaded) = 0;
    virtual AdLoadTicket LoadAppOpen(std::string unitId, const AdRequest& request, AdOrientation orientation,
                                     AppOpenLoadCallback onLoaded) = 0;
    // Drops a load's completion if it has not run yet (waits for it if it is running on
    // another thread), so its owner may go away. Unknown or finished tickets are ignored.
    virtual void CancelLoad(AdLoadTicket ticket) = 0;
};

}  // namespace tabby

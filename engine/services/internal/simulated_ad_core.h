// SimulatedAdCore: the state behind SimulatedAdService and its ad objects (internal to the
// services module). Every ad has an id; the ad objects handed to the game are thin handles
// that forward to the core by id and hold it weakly, so they may outlive the service.
//
// Locking: `mutex_` guards all state. Listeners are copied under the lock and called after
// it is released, so they may call back into the service. The dispatcher's own lock is taken
// inside `mutex_` (never the other way round); waits on the dispatcher happen outside `mutex_`.
#pragma once
#include <array>
#include <cstdint>
#include <deque>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "engine/services/simulated_ad_service.h"
#include "engine/services/timed_dispatcher.h"

namespace tabby {

// Every notification an ad can give; each public events struct maps onto a subset.
struct AdListeners {
    std::function<void()> loaded;
    std::function<void(const AdError&)> failedToLoad;
    std::function<void()> opened;                      // also "presented"
    std::function<void()> closed;                      // also "dismissed"
    std::function<void(const AdError&)> failedToShow;  // also "failed to present"
    std::function<void()> impression;
    std::function<void(const AdReward&)> reward;
    std::function<void(const AdValue&)> paid;
};

// Maps any of the public events structs onto the listeners it has. The full-screen content
// events name three of them differently: presented is opened, dismissed is closed, failed to
// present is failed to show.
template <class Events>
AdListeners ToListeners(Events e) {
    AdListeners l;
    if constexpr (requires { e.onLoaded; }) l.loaded = std::move(e.onLoaded);
    if constexpr (requires { e.onFailedToLoad; }) l.failedToLoad = std::move(e.onFailedToLoad);
    if constexpr (requires { e.onOpened; }) l.opened = std::move(e.onOpened);
    if constexpr (requires { e.onPresented; }) l.opened = std::move(e.onPresented);
    if constexpr (requires { e.onClosed; }) l.closed = std::move(e.onClosed);
    if constexpr (requires { e.onDismissed; }) l.closed = std::move(e.onDismissed);
    if constexpr (requires { e.onFailedToShow; }) l.failedToShow = std::move(e.onFailedToShow);
    if constexpr (requires { e.onFailedToPresent; }) l.failedToShow = std::move(e.onFailedToPresent);
    if constexpr (requires { e.onImpression; }) l.impression = std::move(e.onImpression);
    if constexpr (requires { e.onUserEarnedReward; }) l.reward = std::move(e.onUserEarnedReward);
    if constexpr (requires { e.onPaid; }) l.paid = std::move(e.onPaid);
    return l;
}

class SimulatedAdCore : public std::enable_shared_from_this<SimulatedAdCore> {
public:
    explicit SimulatedAdCore(SimulatedAdConfig config);
    ~SimulatedAdCore();
    void Shutdown();  // stops the thread; later calls do nothing

    //---- Service
    void Initialize(std::function<void()> onComplete);
    bool IsInitialized() const;
    std::uint64_t NewAd(AdFormat format, std::string unitId, AdSize size, AdPosition position);
    AdLoadTicket LoadRewardedInterstitial(std::string unitId, const AdRequest& request,
                                          RewardedInterstitialLoadCallback onLoaded);
    AdLoadTicket LoadAppOpen(std::string unitId, const AdRequest& request, AppOpenLoadCallback onLoaded);
    void CancelLoad(AdLoadTicket ticket);

    //---- One ad (by id)
    void Subscribe(std::uint64_t id, AdListeners listeners);
    void Unsubscribe(std::uint64_t id);
    void Load(std::uint64_t id, const AdRequest& request);
    bool IsLoaded(std::uint64_t id) const;
    // `onReward` replaces the ad's reward listener (rewarded interstitial); empty keeps it.
    void Show(std::uint64_t id, std::function<void(const AdReward&)> onReward);
    void SetBannerHidden(std::uint64_t id, bool hidden);
    void Destroy(std::uint64_t id);

    //---- Configuration, controls, queries (see SimulatedAdService)
    void SetConfig(SimulatedAdConfig config);
    void NoteEvent(const std::string& name);
    SimulatedAdConfig Config() const;
    void SetNextOutcome(AdFormat format, AdOutcome outcome);
    bool Reward();
    bool Close();
    void FailShow(std::string message);
    bool ClickBanner(std::uint64_t bannerId);
    bool GetShownAd(ShownAd& out) const;
    void GetVisibleBanners(std::vector<VisibleBanner>& out) const;
    std::string BannerUnitId(std::uint64_t bannerId) const;
    std::vector<AdRequestRecord> Requests() const;
    void ClearRequests();

    TimedDispatcher& Dispatcher() { return dispatcher_; }
    const TimedDispatcher& Dispatcher() const { return dispatcher_; }

private:
    enum class State { Idle, Loading, Loaded, Showing, Used };
    struct Ad {
        AdFormat format;
        std::string unitId;
        AdSize size;
        AdPosition position;
        State state = State::Idle;
        std::uint64_t loadGeneration = 0;  // a load result for an older generation is stale
        bool hidden = false;               // banners: kept off screen
        bool hasContent = false;           // banners: an ad has loaded into it
        std::uint64_t showSerial = 0;      // the show this ad went on screen with
        bool showCancelled = false;        // pending opened/paid of that show are dropped
        AdListeners listeners;
        std::function<void(const AdReward&)> showReward;  // reward action given to Show
        RewardedInterstitialLoadCallback riCompletion;    // loads with a completion
        AppOpenLoadCallback appOpenCompletion;
    };
    struct OnShow {
        std::uint64_t adId = 0;
        std::uint64_t serial = 0;
        double start = 0;
        double rewardSeconds = -1;
        bool granted = false;
        bool opened = false;
        AdReward reward;
    };
    enum class Note { FailedToLoad, Opened, Impression, Paid, Closed, FailedToShow, Reward };
    struct Payload {
        AdError error;
        AdReward reward;
        AdValue value;
    };

    AdOutcome TakeOutcomeLocked(AdFormat format, const std::string& unitId);
    void RecordLocked(AdFormat format, const std::string& unitId, const AdRequest& request);
    std::uint64_t NewIdLocked();
    void StartLoadLocked(std::uint64_t id, Ad& ad, const AdRequest& request);
    void DeliverLoad(std::uint64_t id, std::uint64_t generation, AdOutcome outcome);
    void Notify(std::uint64_t id, double delay, Note note, Payload payload, std::uint64_t showSerial = 0);
    void DeliverNote(std::uint64_t id, Note note, const Payload& payload, std::uint64_t showSerial);
    void DeliverTimedReward(std::uint64_t serial);
    bool CloseLocked();
    // Why a frequency cap refuses a show of `format` now (empty: it may show).
    std::string CapRefusalLocked(AdFormat format) const;
    static bool HasReward(AdFormat f) { return f == AdFormat::Rewarded || f == AdFormat::RewardedInterstitial; }

    mutable std::mutex mutex_;
    SimulatedAdConfig config_;
    std::map<AdFormat, std::deque<AdOutcome>> nextOutcomes_;
    std::map<std::uint64_t, Ad> ads_;
    std::optional<OnShow> onShow_;
    std::optional<std::string> failNextShow_;
    std::vector<AdRequestRecord> requests_;
    std::array<double, kAdFormatCount> lastShow_{};  // when each format last went on screen
    std::array<int, kAdFormatCount> shows_{};        // shows of each format so far
    std::vector<std::string> notedEvents_;
    std::uint64_t nextId_ = 1;
    std::uint64_t nextShowSerial_ = 1;
    bool initialized_ = false;
    bool shutdown_ = false;
    TimedDispatcher dispatcher_;  // last: stopped before the state above goes away
};

}  // namespace tabby

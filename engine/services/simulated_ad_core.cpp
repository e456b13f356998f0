/*
 * Keeps every simulated ad in a map by id and moves it through loading, loaded, showing and used,
 * with at most one full-screen ad on show. Calls change the state under one mutex and post jobs to
 * the dispatcher; the jobs look the ad up again, copy the callbacks they need and call them after
 * releasing the mutex, so a callback can call back into the core. Jobs can outlive what they were
 * posted for, so load generations and show serials tell them when they are stale.
 */
#include "engine/services/internal/simulated_ad_core.h"

#include <algorithm>
#include <utility>

#include "engine/services/internal/simulated_ad_objects.h"

namespace tabby {

//---- Life --------------------------------------------------------------------------------

SimulatedAdCore::SimulatedAdCore(SimulatedAdConfig config) : config_(std::move(config)) {}

// Posted jobs capture a bare `this`, so the dispatcher is stopped before any member is destroyed.
SimulatedAdCore::~SimulatedAdCore() { Shutdown(); }

// Once the flag is set, new initializations, loads and shows return without calling back. The lock
// is released before Stop because a job in progress may need it to finish.
void SimulatedAdCore::Shutdown() {
    {
        std::lock_guard lock(mutex_);
        shutdown_ = true;
    }
    dispatcher_.Stop();
}

//---- Service -----------------------------------------------------------------------------

void SimulatedAdCore::Initialize(std::function<void()> onComplete) {
    std::lock_guard lock(mutex_);
    if (shutdown_) return;
    // With a delay of 0.1 s, a call made before the first completion also waits 0.1 s; calls made
    // after it complete without delay. The completion is posted in both cases and never runs
    // inside Initialize.
    const double delay = initialized_ ? 0 : config_.initializeSeconds;
    dispatcher_.Post(delay, 0, [this, done = std::move(onComplete)] {
        {
            std::lock_guard inner(mutex_);
            initialized_ = true;
        }
        if (done) done();
    });
}

bool SimulatedAdCore::IsInitialized() const {
    std::lock_guard lock(mutex_);
    return initialized_;
}

// Needs mutex_ held by the caller, as do the other methods ending in Locked. Ids count upward, so
// a late job for a destroyed ad finds no entry instead of hitting a newer ad.
std::uint64_t SimulatedAdCore::NewIdLocked() { return nextId_++; }

// Only registers the ad under a fresh id; nothing is requested until Load is called with that id.
std::uint64_t SimulatedAdCore::NewAd(AdFormat format, std::string unitId, AdSize size, AdPosition position) {
    std::lock_guard lock(mutex_);
    const std::uint64_t id = NewIdLocked();
    Ad ad;
    ad.format = format;
    ad.unitId = std::move(unitId);
    ad.size = size;
    ad.position = position;
    ads_.emplace(id, std::move(ad));
    return id;
}

// The ticket is the id of an ad that no handle refers to yet. The completion waits inside the ad,
// and DeliverLoad creates the handle once the load fills. A ticket of 0 means the service has shut
// down and the completion will not be called.
AdLoadTicket SimulatedAdCore::LoadRewardedInterstitial(std::string unitId, const AdRequest& request,
                                                       RewardedInterstitialLoadCallback onLoaded) {
    std::lock_guard lock(mutex_);
    if (shutdown_) return 0;
    const std::uint64_t id = NewIdLocked();
    Ad& ad = ads_[id];
    ad.format = AdFormat::RewardedInterstitial;
    ad.unitId = std::move(unitId);
    ad.riCompletion = std::move(onLoaded);
    StartLoadLocked(id, ad, request);
    return id;
}

// Takes the same path as the rewarded interstitial; which completion is set decides the kind of
// handle DeliverLoad makes.
AdLoadTicket SimulatedAdCore::LoadAppOpen(std::string unitId, const AdRequest& request, AppOpenLoadCallback onLoaded) {
    std::lock_guard lock(mutex_);
    if (shutdown_) return 0;
    const std::uint64_t id = NewIdLocked();
    Ad& ad = ads_[id];
    ad.format = AdFormat::AppOpen;
    ad.unitId = std::move(unitId);
    ad.appOpenCompletion = std::move(onLoaded);
    StartLoadLocked(id, ad, request);
    return id;
}

void SimulatedAdCore::CancelLoad(AdLoadTicket ticket) {
    std::optional<Ad> dropped;  // destroyed outside the lock
    {
        std::lock_guard lock(mutex_);
        auto it = ads_.find(ticket);
        // A completion still in place means the load is pending. After delivery the ad belongs to
        // its handle, so a late cancel must not remove it.
        if (it != ads_.end() && (it->second.riCompletion || it->second.appOpenCompletion)) {
            dropped = std::move(it->second);
            ads_.erase(it);
        }
    }
    if (dropped) dispatcher_.Cancel(ticket);
    dispatcher_.WaitForOwner(ticket);  // a completion that already started finishes first
}

//---- Loading -----------------------------------------------------------------------------

AdOutcome SimulatedAdCore::TakeOutcomeLocked(AdFormat format, const std::string& unitId) {
    auto it = nextOutcomes_.find(format);
    if (it != nextOutcomes_.end() && !it->second.empty()) {
        AdOutcome o = std::move(it->second.front());
        it->second.pop_front();
        return o;
    }
    return config_.OutcomeFor(format, unitId);
}

void SimulatedAdCore::RecordLocked(AdFormat format, const std::string& unitId, const AdRequest& request) {
    requests_.push_back({format, unitId, request.extras, dispatcher_.Now()});
}

void SimulatedAdCore::Load(std::uint64_t id, const AdRequest& request) {
    std::lock_guard lock(mutex_);
    if (shutdown_) return;
    auto it = ads_.find(id);
    if (it != ads_.end()) StartLoadLocked(id, it->second, request);
}

void SimulatedAdCore::StartLoadLocked(std::uint64_t id, Ad& ad, const AdRequest& request) {
    // Recorded before the check below, so the request list also holds loads that are refused.
    RecordLocked(ad.format, ad.unitId, request);
    // Reloading would overwrite the Showing state under a running show. The refusal leaves the
    // state and the queued outcomes untouched.
    if (ad.state == State::Showing) {
        Payload p;
        p.error = {AdError::kInvalidRequest, "The ad is on show and cannot be loaded again."};
        Notify(id, 0, Note::FailedToLoad, std::move(p));
        return;
    }
    AdOutcome outcome = TakeOutcomeLocked(ad.format, ad.unitId);
    // Loading again replaces the pending load: if the counter goes from 1 to 2, the job carrying 1
    // later sees 2 and stops, and only the second load reports.
    const std::uint64_t generation = ++ad.loadGeneration;
    // A full-screen ad stops being showable while it reloads, even if it was loaded before. A
    // banner keeps its state, since it can stay visible during a refresh.
    if (ad.format != AdFormat::Banner) ad.state = State::Loading;
    const double latency = outcome.latencySeconds;
    dispatcher_.Post(latency, id, [this, id, generation, o = std::move(outcome)] { DeliverLoad(id, generation, o); });
}

void SimulatedAdCore::DeliverLoad(std::uint64_t id, std::uint64_t generation, AdOutcome outcome) {
    std::function<void()> loaded;
    std::function<void(const AdError&)> failed;
    RewardedInterstitialLoadCallback riDone;
    AppOpenLoadCallback appOpenDone;
    std::string unitId;
    {
        std::lock_guard lock(mutex_);
        auto it = ads_.find(id);
        if (it == ads_.end() || it->second.loadGeneration != generation) return;
        Ad& ad = it->second;
        unitId = ad.unitId;
        // Taking the completions out makes them run at most once, and tells CancelLoad that this
        // load is over.
        riDone = std::exchange(ad.riCompletion, nullptr);
        appOpenDone = std::exchange(ad.appOpenCompletion, nullptr);
        if (outcome.fill) {
            ad.state = State::Loaded;
            ad.hasContent = true;
            loaded = ad.listeners.loaded;
        } else {
            // hasContent is not cleared, so a banner whose refresh fails goes on showing what it
            // had.
            ad.state = State::Idle;
            failed = ad.listeners.failedToLoad;
            if (riDone || appOpenDone) ads_.erase(it);  // nothing was handed out
        }
    }
    const AdError error{AdError::kNoFill, outcome.message};
    if (riDone) {
        // weak_from_this gives a usable pointer only if a shared_ptr owns the core. The handle
        // passed on owns the ad, so a completion that drops it destroys the ad at once.
        if (outcome.fill)
            riDone(MakeSimulatedRewardedInterstitial(weak_from_this(), id, unitId), std::nullopt);
        else
            riDone(nullptr, error);
    } else if (appOpenDone) {
        if (outcome.fill)
            appOpenDone(MakeSimulatedAppOpen(weak_from_this(), id, unitId), std::nullopt);
        else
            appOpenDone(nullptr, error);
    } else if (outcome.fill) {
        if (loaded) loaded();
    } else if (failed) {
        failed(error);
    }
}

// An ad on show or already used counts as not loaded, so true means that the ad itself is ready,
// though caps or another ad may still refuse the show.
bool SimulatedAdCore::IsLoaded(std::uint64_t id) const {
    std::lock_guard lock(mutex_);
    auto it = ads_.find(id);
    return it != ads_.end() && it->second.state == State::Loaded;
}

//---- Listeners and destruction -----------------------------------------------------------

void SimulatedAdCore::Subscribe(std::uint64_t id, AdListeners listeners) {
    std::lock_guard lock(mutex_);
    auto it = ads_.find(id);
    // Replaces the whole set, so a listener missing from the new one is gone. Swapping instead of
    // assigning matters because destroying a callback's captures can run code that enters the
    // core.
    if (it != ads_.end()) std::swap(it->second.listeners, listeners);
}  // the old listeners die here, after the lock is released

// Jobs for the ad are not cancelled; they still update its state but find no callbacks to call.
// The wait lets a callback copied before the swap finish, so that what it captured can be released
// after this returns.
void SimulatedAdCore::Unsubscribe(std::uint64_t id) {
    AdListeners old;
    std::function<void(const AdReward&)> oldReward;
    {
        std::lock_guard lock(mutex_);
        auto it = ads_.find(id);
        if (it != ads_.end()) {
            std::swap(it->second.listeners, old);
            std::swap(it->second.showReward, oldReward);
        }
    }
    dispatcher_.WaitForOwner(id);
}

// The entry goes first, so that a job starting from now on finds nothing; then pending jobs are
// cancelled and a running one is awaited, outside the lock it may need. If the ad was on show, the
// slot is freed without a Closed notification.
void SimulatedAdCore::Destroy(std::uint64_t id) {
    std::optional<Ad> dropped;
    {
        std::lock_guard lock(mutex_);
        auto it = ads_.find(id);
        if (it != ads_.end()) {
            dropped = std::move(it->second);
            ads_.erase(it);
        }
        if (onShow_ && onShow_->adId == id) onShow_.reset();
    }
    dispatcher_.Cancel(id);
    dispatcher_.WaitForOwner(id);
}

void SimulatedAdCore::SetBannerHidden(std::uint64_t id, bool hidden) {
    std::lock_guard lock(mutex_);
    auto it = ads_.find(id);
    if (it != ads_.end() && it->second.format == AdFormat::Banner) it->second.hidden = hidden;
}

//---- Showing -----------------------------------------------------------------------------

void SimulatedAdCore::NoteEvent(const std::string& name) {
    std::lock_guard lock(mutex_);
    // Each name is kept once, because the caps ask only whether a matching event has ever
    // happened.
    if (std::find(notedEvents_.begin(), notedEvents_.end(), name) == notedEvents_.end()) notedEvents_.push_back(name);
}

// An empty result means the show is allowed. The event name is matched as a prefix, so
// "Level_Completed_3" satisfies "Level_Completed_". Time counts from the start of the previous
// show, not from its close: with 90 seconds and a show at 100, a try at 150 is refused and one at
// 190 passes. The shows_ test skips this before the first show, when lastShow_ holds no real time.
std::string SimulatedAdCore::CapRefusalLocked(AdFormat format) const {
    const AdCap& cap = config_.Cap(format);
    const auto f = static_cast<std::size_t>(format);
    if (!cap.afterEvent.empty() && std::none_of(notedEvents_.begin(), notedEvents_.end(),
                                                [&](const std::string& e) { return e.rfind(cap.afterEvent, 0) == 0; }))
        return "Frequency capped: no " + std::string(ToString(format)) + " before " + cap.afterEvent + "...";
    if (cap.perRun > 0 && shows_[f] >= cap.perRun)
        return "Frequency capped: " + std::to_string(cap.perRun) + " " + ToString(format) + " per run";
    if (cap.seconds > 0 && shows_[f] > 0 && dispatcher_.Now() - lastShow_[f] < cap.seconds)
        return "Frequency capped: one " + std::string(ToString(format)) + " per " + std::to_string(int(cap.seconds)) +
               " s";
    return {};
}

void SimulatedAdCore::Show(std::uint64_t id, std::function<void(const AdReward&)> onReward) {
    std::lock_guard lock(mutex_);
    if (shutdown_) return;
    auto it = ads_.find(id);
    if (it == ads_.end() || it->second.format == AdFormat::Banner) return;
    Ad& ad = it->second;
    auto fail = [&](int code, std::string message) {
        Payload p;
        p.error = {code, std::move(message)};
        Notify(id, 0, Note::FailedToShow, std::move(p));
    };
    // Refusals are posted as notifications, never returned. This check and the next come before
    // the armed failure, so a show that could not start anyway does not use it up.
    if (ad.state != State::Loaded) {
        fail(AdError::kNotReady, ad.state == State::Used || ad.state == State::Showing
                                     ? "The ad has already been shown."
                                     : "The ad is not loaded yet.");
        return;
    }
    if (onShow_) {
        fail(AdError::kAlreadyShowing, "Another full-screen ad is on show.");
        return;
    }
    if (failNextShow_) {
        std::string message = std::move(*failNextShow_);
        failNextShow_.reset();
        ad.state = State::Used;  // a failed show uses the ad up, as a network's would
        fail(AdError::kInternal, std::move(message));
        return;
    }
    if (std::string why = CapRefusalLocked(ad.format); !why.empty()) {
        fail(AdError::kNotReady, std::move(why));  // the ad stays loaded for a later show
        return;
    }
    if (onReward) ad.showReward = std::move(onReward);
    ad.state = State::Showing;
    // Only shows that get this far count toward the caps; the refusals above leave both counters
    // alone.
    lastShow_[static_cast<std::size_t>(ad.format)] = dispatcher_.Now();
    ++shows_[static_cast<std::size_t>(ad.format)];
    ad.showSerial = nextShowSerial_++;
    ad.showCancelled = false;

    OnShow show;
    show.adId = id;
    show.serial = ad.showSerial;
    show.start = dispatcher_.Now();
    // -1 marks a format without a reward, which Reward() tests for. Clamping to 0 keeps a negative
    // setting from being mistaken for that mark.
    show.rewardSeconds = HasReward(ad.format) ? std::max(0.0, config_.rewardSeconds) : -1;
    show.reward = config_.reward;
    onShow_ = show;

    const std::uint64_t serial = show.serial;
    Notify(id, 0, Note::Opened, {}, serial);
    Notify(id, 0, Note::Impression, {}, serial);
    Payload paid;
    paid.value = config_.paid;
    Notify(id, 0, Note::Paid, std::move(paid), serial);
    // The reward job has no effect if the show ends first: with a reward after 5 s and an auto
    // close after 3 s, it finds no show and grants nothing.
    if (HasReward(ad.format)) dispatcher_.Post(show.rewardSeconds, id, [this, serial] { DeliverTimedReward(serial); });
    if (config_.autoCloseSeconds >= 0) {
        dispatcher_.Post(config_.autoCloseSeconds, id, [this, serial] {
            std::lock_guard inner(mutex_);
            // The serial check keeps this job from closing a later show when the player has
            // already closed this one.
            if (onShow_ && onShow_->serial == serial) CloseLocked();
        });
    }
}

// Posts instead of calling directly, because callers hold the lock and listeners must run without
// it. A showSerial of 0 means the note is not tied to a particular show.
void SimulatedAdCore::Notify(std::uint64_t id, double delay, Note note, Payload payload, std::uint64_t showSerial) {
    dispatcher_.Post(delay, id,
                     [this, id, note, p = std::move(payload), showSerial] { DeliverNote(id, note, p, showSerial); });
}

void SimulatedAdCore::DeliverNote(std::uint64_t id, Note note, const Payload& p, std::uint64_t showSerial) {
    std::function<void()> plain;
    std::function<void(const AdError&)> withError;
    std::function<void(const AdReward&)> withReward;
    std::function<void(const AdValue&)> withValue;
    {
        std::lock_guard lock(mutex_);
        auto it = ads_.find(id);
        if (it == ads_.end()) return;
        Ad& ad = it->second;
        // After FailShow cancels a show, its pending Opened, Impression and Paid notes stop here,
        // while the FailedToShow note passes because it carries serial 0.
        if (showSerial != 0 && (ad.showCancelled || ad.showSerial != showSerial)) return;
        const AdListeners& l = ad.listeners;
        switch (note) {
            case Note::FailedToLoad:
                withError = l.failedToLoad;
                break;
            case Note::Opened:
                // From here on FailShow can no longer turn this show into a failure. A banner
                // click also sends Opened, but with serial 0, so it does not mark a full-screen
                // ad.
                if (onShow_ && showSerial != 0 && onShow_->serial == showSerial) onShow_->opened = true;
                plain = l.opened;
                break;
            case Note::Impression:
                plain = l.impression;
                break;
            case Note::Paid:
                withValue = l.paid;
                break;
            case Note::Closed:
                plain = l.closed;
                break;
            case Note::FailedToShow:
                withError = l.failedToShow;
                break;
            case Note::Reward:
                // A callback given to Show takes the place of the reward listener; the two are
                // never both called.
                withReward = ad.showReward ? ad.showReward : l.reward;
                break;
        }
    }
    if (plain) plain();
    if (withError) withError(p.error);
    if (withReward) withReward(p.reward);
    if (withValue) withValue(p.value);
}

void SimulatedAdCore::DeliverTimedReward(std::uint64_t serial) {
    std::function<void(const AdReward&)> onReward;
    AdReward reward;
    {
        std::lock_guard lock(mutex_);
        // `granted` is shared with Reward(), so the player action and the timer together grant one
        // reward per show, whichever comes first.
        if (!onShow_ || onShow_->serial != serial || onShow_->granted) return;
        onShow_->granted = true;
        reward = onShow_->reward;
        auto it = ads_.find(onShow_->adId);
        if (it != ads_.end()) onReward = it->second.showReward ? it->second.showReward : it->second.listeners.reward;
    }
    if (onReward) onReward(reward);
}

//---- Player actions ----------------------------------------------------------------------

bool SimulatedAdCore::Reward() {
    // The reward is marked as granted before it is delivered, so a second call returns false at
    // once. The note carries no serial, so it still arrives when Close follows immediately.
    std::lock_guard lock(mutex_);
    if (!onShow_ || onShow_->granted || onShow_->rewardSeconds < 0) return false;
    onShow_->granted = true;
    Payload p;
    p.reward = onShow_->reward;
    Notify(onShow_->adId, 0, Note::Reward, std::move(p));
    return true;
}

// The id is copied first because the reset destroys the record holding it. The ad ends up Used and
// needs a new load before it can be shown again.
bool SimulatedAdCore::CloseLocked() {
    if (!onShow_) return false;
    const std::uint64_t id = onShow_->adId;
    onShow_.reset();
    if (auto it = ads_.find(id); it != ads_.end()) it->second.state = State::Used;
    Notify(id, 0, Note::Closed, {});
    return true;
}

bool SimulatedAdCore::Close() {
    std::lock_guard lock(mutex_);
    return CloseLocked();
}

void SimulatedAdCore::FailShow(std::string message) {
    std::lock_guard lock(mutex_);
    // Before Opened has been processed, the show can still be turned into a failure: the ad is
    // used up, and showCancelled drops the notes already posted for it.
    if (onShow_ && !onShow_->opened) {
        const std::uint64_t id = onShow_->adId;
        onShow_.reset();
        if (auto it = ads_.find(id); it != ads_.end()) {
            it->second.state = State::Used;
            it->second.showCancelled = true;
        }
        Payload p;
        p.error = {AdError::kInternal, std::move(message)};
        Notify(id, 0, Note::FailedToShow, std::move(p));
        return;
    }
    // With nothing on show, or an ad already open, the failure is kept for the next show of a
    // loaded ad. A second call replaces the message instead of adding another failure.
    failNextShow_ = std::move(message);
}

bool SimulatedAdCore::ClickBanner(std::uint64_t bannerId) {
    std::lock_guard lock(mutex_);
    auto it = ads_.find(bannerId);
    // Only a banner the player could see can be clicked: it has filled at least once and is not
    // hidden. Opened and Closed are posted as a pair, and the full-screen slot is not involved.
    if (it == ads_.end() || it->second.format != AdFormat::Banner || !it->second.hasContent || it->second.hidden)
        return false;
    Notify(bannerId, 0, Note::Opened, {});
    Notify(bannerId, 0, Note::Closed, {});
    return true;
}

//---- Configuration and queries -----------------------------------------------------------

void SimulatedAdCore::SetConfig(SimulatedAdConfig config) {
    // Affects later loads, shows and cap checks. Loads already posted keep their outcome, and an
    // ad on show keeps its reward and timing, which were copied when it started.
    std::lock_guard lock(mutex_);
    config_ = std::move(config);
}

SimulatedAdConfig SimulatedAdCore::Config() const {
    std::lock_guard lock(mutex_);
    return config_;
}

void SimulatedAdCore::SetNextOutcome(AdFormat format, AdOutcome outcome) {
    std::lock_guard lock(mutex_);
    // Appends, so several calls script several loads in the order given.
    nextOutcomes_[format].push_back(std::move(outcome));
}

bool SimulatedAdCore::GetShownAd(ShownAd& out) const {
    std::lock_guard lock(mutex_);
    // When this returns false, `out` keeps its old contents, so callers must check the result.
    if (!onShow_) return false;
    auto it = ads_.find(onShow_->adId);
    if (it == ads_.end()) return false;
    out.adId = onShow_->adId;
    out.format = it->second.format;
    out.unitId.assign(it->second.unitId);  // reuses the buffer frame after frame
    out.secondsWatched = std::max(0.0, dispatcher_.Now() - onShow_->start);
    out.rewardSeconds = onShow_->rewardSeconds;
    out.rewardGranted = onShow_->granted;
    return true;
}

// Clearing keeps the vector's capacity, so a caller that passes the same one each frame seldom
// allocates. Visibility follows content and the hidden flag, not the load state.
void SimulatedAdCore::GetVisibleBanners(std::vector<VisibleBanner>& out) const {
    out.clear();
    std::lock_guard lock(mutex_);
    for (const auto& [id, ad] : ads_)
        if (ad.format == AdFormat::Banner && ad.hasContent && !ad.hidden) out.push_back({id, ad.size, ad.position});
}

std::string SimulatedAdCore::BannerUnitId(std::uint64_t bannerId) const {
    std::lock_guard lock(mutex_);
    auto it = ads_.find(bannerId);
    // An unknown id and an ad that is not a banner both give an empty string.
    return it != ads_.end() && it->second.format == AdFormat::Banner ? it->second.unitId : std::string();
}

std::vector<AdRequestRecord> SimulatedAdCore::Requests() const {
    std::lock_guard lock(mutex_);
    return requests_;
}

void SimulatedAdCore::ClearRequests() {
    std::lock_guard lock(mutex_);
    requests_.clear();
}

}  // namespace tabby

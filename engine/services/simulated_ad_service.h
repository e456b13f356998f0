// SimulatedAdService: the advertising service that ships with the game. No network: each load
// fills or fails after a latency taken from SimulatedAdConfig (per unit id, else per format,
// else "fill after 0.5 s"), and every notification comes from the service's own thread, as a
// real network's would (see ad_service.h for the threading contract).
//
// Full-screen ads. One ad at a time is "on show" from Show() until it is closed. A rewarded
// video or rewarded interstitial grants its reward once it has been watched for
// `rewardSeconds`; closing earlier grants nothing. The window front end draws the ad on show
// as an overlay with a close button (Close) and a reward timer (ShownAd().secondsWatched);
// tests and the headless runner drive the same controls.
//
// Time. By default the service runs on the real clock. Headless runs and the window front end
// turn on the virtual clock and, every frame, call AdvanceTo(seconds of frames) and then
// WaitIdle(): every notification due by then has been delivered (on the service thread) when
// WaitIdle returns. On the virtual clock notifications are delivered only inside WaitIdle, so
// the game's thread and the service thread never run at the same time and runs are exact and
// repeatable.
//
// Per-frame calls (AdvanceTo, WaitIdle, GetShownAd, GetVisibleBanners) do not allocate once
// their output buffers have grown to size. Everything is thread-safe.
#pragma once
#include <cstdint>
#include <filesystem>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/services/ad_service.h"
#include "engine/services/simulated_ad_config.h"

namespace tabby {

class SimulatedAdCore;

// The full-screen ad on show.
struct ShownAd {
    std::uint64_t adId = 0;
    AdFormat format = AdFormat::Interstitial;
    std::string unitId;
    double secondsWatched = 0;
    double rewardSeconds = -1;  // watch time that earns the reward; < 0 for formats without one
    bool rewardGranted = false;
};

// A banner on screen (loaded, not hidden, not destroyed). See LayoutBanner for its rectangle.
struct VisibleBanner {
    std::uint64_t bannerId = 0;
    AdSize size;
    AdPosition position;
};

// One ad request as the game sent it.
struct AdRequestRecord {
    AdFormat format = AdFormat::Banner;
    std::string unitId;
    std::map<std::string, std::string> extras;
    double time = 0;  // service clock
};

class SimulatedAdService final : public AdService {
public:
    SimulatedAdService();
    explicit SimulatedAdService(SimulatedAdConfig config);
    // Stops the service thread: pending notifications are dropped, none runs afterwards.
    ~SimulatedAdService() override;
    SimulatedAdService(const SimulatedAdService&) = delete;
    SimulatedAdService& operator=(const SimulatedAdService&) = delete;

    //---- AdService
    void Initialize(std::function<void()> onComplete) override;
    bool IsInitialized() const override;
    BannerViewPtr CreateBanner(std::string unitId, AdSize size, AdPosition position) override;
    InterstitialAdPtr CreateInterstitial(std::string unitId) override;
    RewardedAdPtr CreateRewarded(std::string unitId) override;
    AdLoadTicket LoadRewardedInterstitial(std::string unitId, const AdRequest& request,
                                          RewardedInterstitialLoadCallback onLoaded) override;
    AdLoadTicket LoadAppOpen(std::string unitId, const AdRequest& request, AdOrientation orientation,
                             AppOpenLoadCallback onLoaded) override;
    void CancelLoad(AdLoadTicket ticket) override;

    //---- Configuration
    void SetConfig(SimulatedAdConfig config);  // applies to loads and shows started afterwards
    SimulatedAdConfig Config() const;
    // An event of the game (its analytics events reach here): lifts the "after_event" caps
    // whose prefix it starts with.
    void NoteEvent(const std::string& name);
    // Reads a config file (see simulated_ad_config.h): missing or malformed gives the defaults.
    AdConfigLoad LoadConfigFile(const std::filesystem::path& path);
    // Queues the outcome of the next load of `format`, ahead of the configuration. Calls queue
    // up: the first queued outcome serves the next load, the second the one after, and so on.
    void SetNextOutcome(AdFormat format, AdOutcome outcome);
    void SetNextOutcome(AdFormat format, bool fill, double latencySeconds) {
        SetNextOutcome(format, AdOutcome{fill, latencySeconds, "No fill"});
    }

    //---- Player actions (window front end, headless runner, tests)
    // Grants the reward of the rewarded ad on show now. False when there is none, or it was granted.
    bool Reward();
    // Closes the ad on show (its closed/dismissed notification follows). False when none is on show.
    bool Close();
    // Makes a show fail with `message`: the ad on show if it has not yet been reported as
    // opened, otherwise the next Show() of any full-screen ad.
    void FailShow(std::string message = "Simulated show failure");
    // The player taps a visible banner: its opened and then closed notifications. False when
    // that banner is not visible.
    bool ClickBanner(std::uint64_t bannerId);

    //---- What is on screen
    std::optional<ShownAd> CurrentShownAd() const;
    bool GetShownAd(ShownAd& out) const;  // per-frame form: false when nothing is on show
    std::vector<VisibleBanner> VisibleBanners() const;
    void GetVisibleBanners(std::vector<VisibleBanner>& out) const;  // per-frame form, by creation
    std::string BannerUnitId(std::uint64_t bannerId) const;         // empty when unknown
    // The visible banner that covers the point (x, y) of a screen of the given size, in pixels
    // from the top-left corner (the topmost: the one created last), or 0 when none does.
    std::uint64_t BannerAt(int x, int y, int screenWidth, int screenHeight) const;

    //---- Requests sent, oldest first
    std::vector<AdRequestRecord> Requests() const;
    void ClearRequests();

    //---- Time
    void UseVirtualClock(bool on, double startSeconds = 0);
    bool IsVirtualClock() const;
    void AdvanceTo(double seconds);  // virtual clock only; never goes back
    double Now() const;              // seconds on the service clock
    // Returns once every notification due at the current time has been delivered (on the
    // virtual clock, the only place they are). Returns at once when called from a notification.
    void WaitIdle() const;

private:
    std::shared_ptr<SimulatedAdCore> core_;
};

}  // namespace tabby

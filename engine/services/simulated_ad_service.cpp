/*
 * Puts the public advertising interface in front of one shared SimulatedAdCore. Creating an ad
 * takes two steps: the core registers it and returns an id, then a handle is built around that id
 * and a weak reference, so a handle held by the game does not keep the core alive. The time
 * functions go through the core to its dispatcher; on the virtual clock, AdvanceTo must be
 * followed by WaitIdle before anything is delivered. BannerAt does its own work here, hit-testing
 * the visible banners.
 */
#include "engine/services/simulated_ad_service.h"

#include <utility>

#include "engine/services/internal/simulated_ad_core.h"
#include "engine/services/internal/simulated_ad_objects.h"

namespace tabby {

SimulatedAdService::SimulatedAdService() : SimulatedAdService(SimulatedAdConfig{}) {}

SimulatedAdService::SimulatedAdService(SimulatedAdConfig config)
    : core_(std::make_shared<SimulatedAdCore>(std::move(config))) {}

// Shutdown is called outright rather than left to the core's destructor, because a handle call on
// another thread may hold a locked reference that keeps the core alive past this point.
SimulatedAdService::~SimulatedAdService() { core_->Shutdown(); }

void SimulatedAdService::NoteEvent(const std::string& name) { core_->NoteEvent(name); }

void SimulatedAdService::Initialize(std::function<void()> onComplete) { core_->Initialize(std::move(onComplete)); }

bool SimulatedAdService::IsInitialized() const { return core_->IsInitialized(); }

BannerViewPtr SimulatedAdService::CreateBanner(std::string unitId, AdSize size, AdPosition position) {
    // unitId is passed without std::move because the next line still needs it for the handle.
    const auto id = core_->NewAd(AdFormat::Banner, unitId, size, position);
    return MakeSimulatedBanner(core_, id, std::move(unitId), size, position);
}

InterstitialAdPtr SimulatedAdService::CreateInterstitial(std::string unitId) {
    const auto id = core_->NewAd(AdFormat::Interstitial, unitId, {}, {});
    return MakeSimulatedInterstitial(core_, id, std::move(unitId));
}

RewardedAdPtr SimulatedAdService::CreateRewarded(std::string unitId) {
    const auto id = core_->NewAd(AdFormat::Rewarded, unitId, {}, {});
    return MakeSimulatedRewarded(core_, id, std::move(unitId));
}

AdLoadTicket SimulatedAdService::LoadRewardedInterstitial(std::string unitId, const AdRequest& request,
                                                          RewardedInterstitialLoadCallback onLoaded) {
    return core_->LoadRewardedInterstitial(std::move(unitId), request, std::move(onLoaded));
}

AdLoadTicket SimulatedAdService::LoadAppOpen(std::string unitId, const AdRequest& request, AdOrientation orientation,
                                             AppOpenLoadCallback onLoaded) {
    (void)orientation;  // the overlay fits any orientation
    return core_->LoadAppOpen(std::move(unitId), request, std::move(onLoaded));
}

void SimulatedAdService::CancelLoad(AdLoadTicket ticket) { core_->CancelLoad(ticket); }

void SimulatedAdService::SetConfig(SimulatedAdConfig config) { core_->SetConfig(std::move(config)); }

SimulatedAdConfig SimulatedAdService::Config() const { return core_->Config(); }

AdConfigLoad SimulatedAdService::LoadConfigFile(const std::filesystem::path& path) {
    SimulatedAdConfig config;
    const AdConfigLoad result = LoadSimulatedAdConfig(path, config);
    // Installed whatever the result says, so a failed read also replaces the previous
    // configuration; a caller that wants to keep it must save Config() first.
    core_->SetConfig(std::move(config));
    return result;
}

void SimulatedAdService::SetNextOutcome(AdFormat format, AdOutcome outcome) {
    core_->SetNextOutcome(format, std::move(outcome));
}

bool SimulatedAdService::Reward() { return core_->Reward(); }
bool SimulatedAdService::Close() { return core_->Close(); }
void SimulatedAdService::FailShow(std::string message) { core_->FailShow(std::move(message)); }
bool SimulatedAdService::ClickBanner(std::uint64_t bannerId) { return core_->ClickBanner(bannerId); }

std::optional<ShownAd> SimulatedAdService::CurrentShownAd() const {
    ShownAd shown;
    if (!core_->GetShownAd(shown)) return std::nullopt;
    return shown;
}

bool SimulatedAdService::GetShownAd(ShownAd& out) const { return core_->GetShownAd(out); }

std::vector<VisibleBanner> SimulatedAdService::VisibleBanners() const {
    std::vector<VisibleBanner> out;
    core_->GetVisibleBanners(out);
    return out;
}

void SimulatedAdService::GetVisibleBanners(std::vector<VisibleBanner>& out) const { core_->GetVisibleBanners(out); }

std::uint64_t SimulatedAdService::BannerAt(int x, int y, int screenWidth, int screenHeight) const {
    // Works on a snapshot, so a banner hidden or destroyed during the loop can still be returned;
    // ClickBanner then reports false for it.
    std::vector<VisibleBanner> banners = VisibleBanners();
    // The list is in creation order, so walking it backwards tests the newest banner first and the
    // topmost one wins where two overlap.
    for (auto it = banners.rbegin(); it != banners.rend(); ++it) {
        AdRect r = LayoutBanner(it->size, it->position, screenWidth, screenHeight);
        // Left and top edges are inside, right and bottom edges outside: with r.x = 0 and r.width
        // = 320, x = 319 can hit and x = 320 misses, so banners that merely touch do not both
        // claim a pixel.
        if (x >= r.x && x < r.x + r.width && y >= r.y && y < r.y + r.height) return it->bannerId;
    }
    return 0;
}

std::string SimulatedAdService::BannerUnitId(std::uint64_t bannerId) const { return core_->BannerUnitId(bannerId); }

std::vector<AdRequestRecord> SimulatedAdService::Requests() const { return core_->Requests(); }
void SimulatedAdService::ClearRequests() { core_->ClearRequests(); }

void SimulatedAdService::UseVirtualClock(bool on, double startSeconds) {
    core_->Dispatcher().UseVirtualClock(on, startSeconds);
}
bool SimulatedAdService::IsVirtualClock() const { return core_->Dispatcher().IsVirtualClock(); }
void SimulatedAdService::AdvanceTo(double seconds) { core_->Dispatcher().AdvanceTo(seconds); }
double SimulatedAdService::Now() const { return core_->Dispatcher().Now(); }
// Blocks while listeners run on the service thread, so a caller holding a lock that a listener
// needs would wait forever.
void SimulatedAdService::WaitIdle() const { core_->Dispatcher().WaitIdle(); }

}  // namespace tabby

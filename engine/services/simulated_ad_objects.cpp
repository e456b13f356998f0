/*
 * Implements the ad handles the game holds: thin objects that store an id, a unit id and, for
 * banners, a size and position, but no load or show state. A call locks the weak pointer and
 * passes the id to SimulatedAdCore, which tracks the ad itself; once the core is gone, such calls
 * do nothing and IsLoaded answers false. Other files can create handles only through the factories
 * at the end, because the classes sit in an unnamed namespace.
 */
#include "engine/services/internal/simulated_ad_objects.h"

#include <utility>

#include "engine/services/internal/simulated_ad_core.h"

namespace tabby {

namespace {

// What every ad handle shares: the core (held weakly), the ad's id and unit id, and the
// operations every ad interface has. `Base` is the ad interface, `Events` its notifications.
template <class Base, class Events>
class Handle : public Base {
public:
    Handle(WeakAdCore core, std::uint64_t id, std::string unitId)
        : core_(std::move(core)), id_(id), unitId_(std::move(unitId)) {}
    // Destroy() followed by destruction sends the same id to the core twice, because nothing here
    // records the first release; the core has to accept an id it has already dropped.
    ~Handle() override { Release(); }
    const std::string& UnitId() const override { return unitId_; }
    void Subscribe(Events e) override {
        With([&](SimulatedAdCore& c) { c.Subscribe(id_, ToListeners(std::move(e))); });
    }
    void Unsubscribe() override {
        With([&](SimulatedAdCore& c) { c.Unsubscribe(id_); });
    }
    void Destroy() override { Release(); }

protected:
    template <class F>
    void With(F&& f) const {
        // The locked pointer keeps the core alive until f returns, even if the service is
        // destroyed on another thread meanwhile.
        if (auto core = core_.lock()) f(*core);
    }
    void Release() {
        With([&](SimulatedAdCore& c) { c.Destroy(id_); });
    }

    WeakAdCore core_;
    std::uint64_t id_;
    std::string unitId_;
};

// Interstitials and rewarded videos: loaded by the game, shown without a reward callback (the
// rewarded video reports its reward through its events).
template <class Base, class Events>
class LoadableAd final : public Handle<Base, Events> {
public:
    using Handle<Base, Events>::Handle;
    void LoadAd(const AdRequest& r) override {
        // this-> is needed because the base class depends on the template parameters, so plain
        // names would not be looked up in it.
        this->With([&](SimulatedAdCore& c) { c.Load(this->id_, r); });
    }
    bool IsLoaded() const override {
        // Locks by hand because With returns nothing; a missing core counts as not loaded.
        auto core = this->core_.lock();
        return core && core->IsLoaded(this->id_);
    }
    void Show() override {
        this->With([&](SimulatedAdCore& c) { c.Show(this->id_, {}); });
    }
};

using SimulatedInterstitial = LoadableAd<InterstitialAd, InterstitialEvents>;
using SimulatedRewarded = LoadableAd<RewardedAd, RewardedEvents>;

class SimulatedBanner final : public Handle<BannerView, BannerEvents> {
public:
    SimulatedBanner(WeakAdCore core, std::uint64_t id, std::string unitId, AdSize size, AdPosition position)
        : Handle(std::move(core), id, std::move(unitId)), size_(size), position_(position) {}
    AdSize Size() const override { return size_; }
    AdPosition Position() const override { return position_; }
    void LoadAd(const AdRequest& r) override {
        With([&](SimulatedAdCore& c) { c.Load(id_, r); });
    }
    void Show() override {
        // Unlike the full-screen ads, a banner does not go through the core's Show: Show and Hide
        // only pass opposite values of one hidden setting.
        With([&](SimulatedAdCore& c) { c.SetBannerHidden(id_, false); });
    }
    void Hide() override {
        With([&](SimulatedAdCore& c) { c.SetBannerHidden(id_, true); });
    }

private:
    AdSize size_;
    AdPosition position_;
};

class SimulatedRewardedInterstitial final : public Handle<RewardedInterstitialAd, FullScreenContentEvents> {
public:
    using Handle::Handle;
    void Show(std::function<void(const AdReward&)> onReward) override {
        // onReward is moved only when the core still exists; otherwise it is destroyed with this
        // call and no reward is reported.
        With([&](SimulatedAdCore& c) { c.Show(id_, std::move(onReward)); });
    }
};

class SimulatedAppOpen final : public Handle<AppOpenAd, FullScreenContentEvents> {
public:
    using Handle::Handle;
    void Show() override {
        With([&](SimulatedAdCore& c) { c.Show(id_, {}); });
    }
};

}  // namespace

BannerViewPtr MakeSimulatedBanner(WeakAdCore core, std::uint64_t id, std::string unitId, AdSize size,
                                  AdPosition position) {
    return std::make_shared<SimulatedBanner>(std::move(core), id, std::move(unitId), size, position);
}
InterstitialAdPtr MakeSimulatedInterstitial(WeakAdCore core, std::uint64_t id, std::string unitId) {
    return std::make_shared<SimulatedInterstitial>(std::move(core), id, std::move(unitId));
}
RewardedAdPtr MakeSimulatedRewarded(WeakAdCore core, std::uint64_t id, std::string unitId) {
    return std::make_shared<SimulatedRewarded>(std::move(core), id, std::move(unitId));
}
RewardedInterstitialAdPtr MakeSimulatedRewardedInterstitial(WeakAdCore core, std::uint64_t id, std::string unitId) {
    return std::make_shared<SimulatedRewardedInterstitial>(std::move(core), id, std::move(unitId));
}
AppOpenAdPtr MakeSimulatedAppOpen(WeakAdCore core, std::uint64_t id, std::string unitId) {
    return std::make_shared<SimulatedAppOpen>(std::move(core), id, std::move(unitId));
}

}  // namespace tabby

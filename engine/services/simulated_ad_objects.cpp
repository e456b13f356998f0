#include "engine/services/internal/simulated_ad_objects.h"

#include <utility>

#include "engine/services/internal/simulated_ad_core.h"

namespace tabby {

namespace {

// What every handle shares: the core, the ad's id and unit id.
class Handle {
public:
    Handle(WeakAdCore core, std::uint64_t id, std::string unitId)
        : core_(std::move(core)), id_(id), unitId_(std::move(unitId)) {}

protected:
    template <class F>
    void With(F&& f) const {
        if (auto core = core_.lock()) f(*core);
    }
    bool Loaded() const {
        auto core = core_.lock();
        return core && core->IsLoaded(id_);
    }
    void Release() {
        With([&](SimulatedAdCore& c) { c.Destroy(id_); });
    }

    WeakAdCore core_;
    std::uint64_t id_;
    std::string unitId_;
};

class SimulatedBanner final : public BannerView, Handle {
public:
    SimulatedBanner(WeakAdCore core, std::uint64_t id, std::string unitId, AdSize size, AdPosition position)
        : Handle(std::move(core), id, std::move(unitId)), size_(size), position_(position) {}
    ~SimulatedBanner() override { Release(); }
    const std::string& UnitId() const override { return unitId_; }
    AdSize Size() const override { return size_; }
    AdPosition Position() const override { return position_; }
    void Subscribe(BannerEvents e) override {
        With([&](SimulatedAdCore& c) { c.Subscribe(id_, ToListeners(std::move(e))); });
    }
    void Unsubscribe() override {
        With([&](SimulatedAdCore& c) { c.Unsubscribe(id_); });
    }
    void LoadAd(const AdRequest& r) override {
        With([&](SimulatedAdCore& c) { c.Load(id_, r); });
    }
    void Show() override {
        With([&](SimulatedAdCore& c) { c.SetBannerHidden(id_, false); });
    }
    void Hide() override {
        With([&](SimulatedAdCore& c) { c.SetBannerHidden(id_, true); });
    }
    void Destroy() override { Release(); }

private:
    AdSize size_;
    AdPosition position_;
};

class SimulatedInterstitial final : public InterstitialAd, Handle {
public:
    using Handle::Handle;
    ~SimulatedInterstitial() override { Release(); }
    const std::string& UnitId() const override { return unitId_; }
    void Subscribe(InterstitialEvents e) override {
        With([&](SimulatedAdCore& c) { c.Subscribe(id_, ToListeners(std::move(e))); });
    }
    void Unsubscribe() override {
        With([&](SimulatedAdCore& c) { c.Unsubscribe(id_); });
    }
    void LoadAd(const AdRequest& r) override {
        With([&](SimulatedAdCore& c) { c.Load(id_, r); });
    }
    bool IsLoaded() const override { return Loaded(); }
    void Show() override {
        With([&](SimulatedAdCore& c) { c.Show(id_, {}); });
    }
    void Destroy() override { Release(); }
};

class SimulatedRewarded final : public RewardedAd, Handle {
public:
    using Handle::Handle;
    ~SimulatedRewarded() override { Release(); }
    const std::string& UnitId() const override { return unitId_; }
    void Subscribe(RewardedEvents e) override {
        With([&](SimulatedAdCore& c) { c.Subscribe(id_, ToListeners(std::move(e))); });
    }
    void Unsubscribe() override {
        With([&](SimulatedAdCore& c) { c.Unsubscribe(id_); });
    }
    void LoadAd(const AdRequest& r) override {
        With([&](SimulatedAdCore& c) { c.Load(id_, r); });
    }
    bool IsLoaded() const override { return Loaded(); }
    void Show() override {
        With([&](SimulatedAdCore& c) { c.Show(id_, {}); });
    }
    void Destroy() override { Release(); }
};

class SimulatedRewardedInterstitial final : public RewardedInterstitialAd, Handle {
public:
    using Handle::Handle;
    ~SimulatedRewardedInterstitial() override { Release(); }
    const std::string& UnitId() const override { return unitId_; }
    void Subscribe(FullScreenContentEvents e) override {
        With([&](SimulatedAdCore& c) { c.Subscribe(id_, ToListeners(std::move(e))); });
    }
    void Unsubscribe() override {
        With([&](SimulatedAdCore& c) { c.Unsubscribe(id_); });
    }
    void Show(std::function<void(const AdReward&)> onReward) override {
        With([&](SimulatedAdCore& c) { c.Show(id_, std::move(onReward)); });
    }
    void Destroy() override { Release(); }
};

class SimulatedAppOpen final : public AppOpenAd, Handle {
public:
    using Handle::Handle;
    ~SimulatedAppOpen() override { Release(); }
    const std::string& UnitId() const override { return unitId_; }
    void Subscribe(FullScreenContentEvents e) override {
        With([&](SimulatedAdCore& c) { c.Subscribe(id_, ToListeners(std::move(e))); });
    }
    void Unsubscribe() override {
        With([&](SimulatedAdCore& c) { c.Unsubscribe(id_); });
    }
    void Show() override {
        With([&](SimulatedAdCore& c) { c.Show(id_, {}); });
    }
    void Destroy() override { Release(); }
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

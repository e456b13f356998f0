// The ad objects SimulatedAdService hands out: thin handles that forward to the core by id and
// hold it weakly, so they do nothing once the service is gone. Dropping the last reference to a
// handle destroys its ad (internal to the services module).
#pragma once
#include <cstdint>
#include <memory>
#include <string>

#include "engine/services/ad_service.h"

namespace tabby {

class SimulatedAdCore;
using WeakAdCore = std::weak_ptr<SimulatedAdCore>;

BannerViewPtr MakeSimulatedBanner(WeakAdCore core, std::uint64_t id, std::string unitId, AdSize size,
                                  AdPosition position);
InterstitialAdPtr MakeSimulatedInterstitial(WeakAdCore core, std::uint64_t id, std::string unitId);
RewardedAdPtr MakeSimulatedRewarded(WeakAdCore core, std::uint64_t id, std::string unitId);
RewardedInterstitialAdPtr MakeSimulatedRewardedInterstitial(WeakAdCore core, std::uint64_t id, std::string unitId);
AppOpenAdPtr MakeSimulatedAppOpen(WeakAdCore core, std::uint64_t id, std::string unitId);

}  // namespace tabby

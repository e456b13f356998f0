// SimulatedAdClock: runs a SimulatedAdService on the virtual clock in step with a world, for the
// headless runner and tests. Every frame, before input and Update, it moves the service's clock
// to the world's real time and waits until every notification due by then has been delivered,
// so the ad code's Update sees them in that same frame and runs are exact and repeatable.
//
//   SimulatedAdService ads;          // declared before the world: it must outlive the ad code
//   World world;
//   SimulatedAdClock::Attach(world, ads);
#pragma once
#include "engine/core/world.h"
#include "engine/services/simulated_ad_service.h"

namespace tabby {

class SimulatedAdClock : public WorldSystem {
public:
    // Turns on the service's virtual clock at the world's real time and adds the system.
    static SimulatedAdClock* Attach(World& world, SimulatedAdService& service);

    SimulatedAdClock(World& world, SimulatedAdService& service) : world_(world), service_(service) {}
    int order() const override { return -1000; }  // before the input systems
    void OnInput() override;

private:
    World& world_;
    SimulatedAdService& service_;
};

}  // namespace tabby

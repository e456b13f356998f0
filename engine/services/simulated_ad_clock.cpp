/*
 * Drives the ad service from the world's real time: Attach switches it to virtual time, then each
 * OnInput advances it and waits.
 */
#include "engine/services/simulated_ad_clock.h"

#include <memory>

namespace tabby {

SimulatedAdClock* SimulatedAdClock::Attach(World& world, SimulatedAdService& service) {
    service.UseVirtualClock(true, world.clock().realtimeSinceStartup);
    return world.AddSystem(std::make_unique<SimulatedAdClock>(world, service));
}

void SimulatedAdClock::OnInput() {
    service_.AdvanceTo(world_.clock().realtimeSinceStartup);
    service_.WaitIdle();
}

}  // namespace tabby

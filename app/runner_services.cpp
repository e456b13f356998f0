/*
 * Builds the services of a headless run: the data folder decides the preference store, the game
 * gets pointers to the members, and the ads run on a virtual clock that AttachTo ties to a world.
 */
#include "app/runner_services.h"

#include <filesystem>

#include "engine/prefs/memory_pref_store.h"
#include "engine/prefs/sqlite_pref_store.h"
#include "engine/services/simulated_ad_clock.h"

namespace tabby::app {

namespace {
std::unique_ptr<PrefStore> OpenStore(const std::string& dataDir) {
    if (dataDir.empty()) return std::make_unique<MemoryPrefStore>();
    return std::make_unique<SqlitePrefStore>((std::filesystem::path(dataDir) / SqlitePrefStore::kFileName).string());
}
}  // namespace

// `installed_` is declared last, so the services it points to are built before it and destroyed
// after it.
RunnerServices::RunnerServices(const std::string& dataDir)
    : prefs(OpenStore(dataDir)),
      installed_({.prefs = prefs.get(), .device = &device, .ads = &ads, .analytics = &analytics}) {
    ads.UseVirtualClock(true, 0);
}

void RunnerServices::AttachTo(World& world) { SimulatedAdClock::Attach(world, ads); }

}  // namespace tabby::app

#include "app/runner_services.h"

#include <filesystem>

#include "engine/prefs/memory_pref_store.h"
#include "engine/prefs/prefs.h"
#include "engine/prefs/sqlite_pref_store.h"
#include "engine/services/simulated_ad_clock.h"
#include "game/services/ads/ad_services.h"
#include "game/services/analytics/analytics_services.h"

namespace tabby::app {

RunnerServices::RunnerServices(const std::string& dataDir) {
    if (dataDir.empty())
        prefs = std::make_unique<MemoryPrefStore>();
    else
        prefs =
            std::make_unique<SqlitePrefStore>((std::filesystem::path(dataDir) / SqlitePrefStore::kFileName).string());
    previousPrefs_ = Prefs::Use(prefs.get());
    Device::SetBackend(&device);
    ads.UseVirtualClock(true, 0);
    previousAds_ = game::AdServices::Install(&ads);
    previousAnalytics_ = game::AnalyticsServices::Install(&analytics);
}

RunnerServices::~RunnerServices() {
    game::AnalyticsServices::Install(previousAnalytics_);
    game::AdServices::Install(previousAds_);
    Device::SetBackend(nullptr);
    Prefs::Use(previousPrefs_);
}

void RunnerServices::AttachTo(World& world) { SimulatedAdClock::Attach(world, ads); }

}  // namespace tabby::app

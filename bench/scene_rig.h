// A built-in scene set up for a benchmark: the services the game reaches (memory preferences,
// the simulated ad service, recorded analytics), the content pack with its model files, and a
// world with scene `scene` loaded and played for `seconds` (past the loading screen). Shared by
// the benchmarks that measure drawing.
#pragma once
#include <cstdlib>
#include <memory>

#include "engine/content/content_pack.h"
#include "engine/core/log.h"
#include "engine/core/scene_manager.h"
#include "engine/core/service_slot.h"
#include "engine/core/world.h"
#include "engine/model/model_library.h"
#include "engine/prefs/memory_pref_store.h"
#include "engine/prefs/prefs.h"
#include "engine/services/ad_service.h"
#include "engine/services/analytics_service.h"
#include "engine/services/recording_analytics.h"
#include "engine/services/simulated_ad_service.h"

namespace tabby::bench {

struct SceneRig {
    MemoryPrefStore prefs;
    SimulatedAdService ads;
    RecordingAnalytics analytics;
    ServiceSlot<PrefStore>::Scope installedPrefs{&prefs};
    ServiceSlot<AdService>::Scope installedAds{&ads};
    ServiceSlot<AnalyticsService>::Scope installedAnalytics{&analytics};
    ContentPack pack;
    ScopedModelReader models{pack.FileReader()};
    std::unique_ptr<World> world;
    bool ok = false;

    // Opens the pack and makes the world; Load() plays the scene.
    explicit SceneRig(const char* contentDir) {
        SetLogToStderr(std::getenv("TABBY_BENCH_LOG") != nullptr);
        Prefs::SetInt("mode", 1);
        ContentReport report;
        if (!pack.Open(contentDir, report) || !pack.LoadAssets(report)) return;
        world = std::make_unique<World>();
        pack.RegisterScenes(*world);
        ok = true;
    }
    bool Load(int scene, double seconds) {
        ok = ok && world->scenes().LoadSceneNow(scene);
        if (ok) world->RunSeconds(seconds);
        return ok;
    }
    ~SceneRig() { world.reset(); }
};

}  // namespace tabby::bench

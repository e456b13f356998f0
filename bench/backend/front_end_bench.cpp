// Frame cost of the window front end on the heaviest built-in scene (gameplay with the house
// loaded on top) at 1280x720, split into the game's own update (World::Step) and the drawing,
// with the offscreen video driver (software GL here). The update's share is the figure to watch.
#include <benchmark/benchmark.h>
#include <epoxy/gl.h>

#include <cstdlib>
#include <memory>

#include "engine/backend/front_end.h"
#include "engine/content/content_pack.h"
#include "engine/core/log.h"
#include "engine/core/scene_manager.h"
#include "engine/core/service_slot.h"
#include "engine/core/world.h"
#include "engine/prefs/memory_pref_store.h"
#include "engine/prefs/prefs.h"
#include "engine/services/ad_service.h"
#include "engine/services/analytics_service.h"
#include "engine/services/recording_analytics.h"
#include "engine/services/simulated_ad_service.h"

using namespace tabby;

namespace {

struct Rig {
    MemoryPrefStore prefs;
    SimulatedAdService ads;
    RecordingAnalytics analytics;
    ContentPack pack;
    std::unique_ptr<World> world;
    FrontEnd frontEnd;
    bool ok = false;

    Rig() {
        setenv("SDL_VIDEODRIVER", "offscreen", 1);
        setenv("SDL_AUDIODRIVER", "dummy", 1);
        SetLogToStderr(std::getenv("TABBY_BENCH_LOG") != nullptr);
        ServiceSlot<PrefStore>::Install(&prefs);
        Prefs::SetInt("mode", 1);
        ServiceSlot<AdService>::Install(&ads);
        ServiceSlot<AnalyticsService>::Install(&analytics);
        ContentReport report;
        if (!pack.Open(TABBY_CONTENT_DIR, report) || !pack.LoadAssets(report)) return;
        world = std::make_unique<World>();
        pack.RegisterScenes(*world);
        FrontEndOptions o;
        o.width = 1280;
        o.height = 720;
        o.vsync = false;
        o.contentDir = TABBY_CONTENT_DIR;
        std::string err;
        if (!frontEnd.Open(o, err)) return;
        if (!world->scenes().LoadSceneNow(1)) return;
        world->RunSeconds(3);  // past the loading screen, with the house loaded
        ok = true;
        // TABBY_BENCH_SHOT=FILE keeps a picture of the measured scene.
        if (const char* shot = std::getenv("TABBY_BENCH_SHOT")) {
            frontEnd.Draw(*world, &ads);
            frontEnd.SaveScreenshot(shot);
        }
    }
    ~Rig() {
        world.reset();
        ServiceSlot<AnalyticsService>::Install(nullptr);
        ServiceSlot<AdService>::Install(nullptr);
        ServiceSlot<PrefStore>::Install(nullptr);
    }
};

Rig& TheRig() {
    static Rig rig;
    return rig;
}

void BM_GameUpdate(benchmark::State& state) {
    Rig& r = TheRig();
    if (!r.ok) return state.SkipWithError("the gameplay scene could not be set up");
    for (auto _ : state) r.world->Step(1.0 / 60);
    state.counters["objects"] = double(r.world->objectCount());
}
BENCHMARK(BM_GameUpdate)->Unit(benchmark::kMicrosecond);

void BM_Draw(benchmark::State& state) {
    Rig& r = TheRig();
    if (!r.ok) return state.SkipWithError("the gameplay scene could not be set up");
    for (auto _ : state) {
        r.frontEnd.Draw(*r.world, &r.ads);
        glFinish();
        r.frontEnd.Present();
    }
}
BENCHMARK(BM_Draw)->Unit(benchmark::kMillisecond);

void BM_WholeFrame(benchmark::State& state) {
    Rig& r = TheRig();
    if (!r.ok) return state.SkipWithError("the gameplay scene could not be set up");
    for (auto _ : state) {
        r.world->Step(1.0 / 60);
        r.frontEnd.Draw(*r.world, &r.ads);
        glFinish();
        r.frontEnd.Present();
    }
}
BENCHMARK(BM_WholeFrame)->Unit(benchmark::kMillisecond);

}  // namespace

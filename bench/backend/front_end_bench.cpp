// Frame cost of the window front end on the heaviest built-in scene (gameplay with the house
// loaded on top) at 1280x720, split into the game's own update (World::Step) and the drawing,
// with the offscreen video driver (software GL here). The update's share is the figure to watch.
#include <benchmark/benchmark.h>
#include <epoxy/gl.h>

#include <cstdlib>
#include <memory>

#include "bench/scene_rig.h"
#include "engine/backend/front_end.h"

using namespace tabby;

namespace {

struct Rig {
    bench::SceneRig scene{TABBY_CONTENT_DIR};
    std::unique_ptr<World>& world = scene.world;
    FrontEnd frontEnd;
    bool ok = false;

    Rig() {
        setenv("SDL_VIDEODRIVER", "offscreen", 1);
        setenv("SDL_AUDIODRIVER", "dummy", 1);
        FrontEndOptions o;
        o.width = 1280;
        o.height = 720;
        o.vsync = false;
        o.contentDir = TABBY_CONTENT_DIR;
        std::string err;
        if (!scene.ok || !frontEnd.Open(o, err)) return;
        if (!scene.Load(1, 3)) return;  // past the loading screen, with the house loaded
        ok = true;
        // TABBY_BENCH_SHOT=FILE keeps a picture of the measured scene.
        if (const char* shot = std::getenv("TABBY_BENCH_SHOT")) {
            frontEnd.Draw(*world, &scene.ads);
            frontEnd.SaveScreenshot(shot);
        }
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
        r.frontEnd.Draw(*r.world, &r.scene.ads);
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
        r.frontEnd.Draw(*r.world, &r.scene.ads);
        glFinish();
        r.frontEnd.Present();
    }
}
BENCHMARK(BM_WholeFrame)->Unit(benchmark::kMillisecond);

}  // namespace

// Frame cost of the window front end on the heaviest built-in scene (gameplay with the house
// loaded on top) at 1280x720, split into the game's own update (World::Step) and the drawing,
// with the offscreen video driver (software GL here). The update's share is the figure to watch.
// The drawing is also measured at each quality level (the 3D scene at the level's render scale)
// and at the smallest resolution step of a low-memory device (80 %, stretched onto the window).
#include <benchmark/benchmark.h>
#include <epoxy/gl.h>

#include <cstdlib>
#include <memory>

#include "bench/scene_rig.h"
#include "engine/backend/front_end.h"
#include "engine/render/quality_settings.h"
#include "engine/render/screen.h"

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

void DrawFrames(Rig& r, benchmark::State& state) {
    for (auto _ : state) {
        r.frontEnd.Draw(*r.world, &r.scene.ads);
        glFinish();
        r.frontEnd.Present();
    }
}

void BM_Draw(benchmark::State& state) {
    Rig& r = TheRig();
    if (!r.ok) return state.SkipWithError("the gameplay scene could not be set up");
    DrawFrames(r, state);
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

void BM_DrawAtQualityLevel(benchmark::State& state) {
    Rig& r = TheRig();
    if (!r.ok) return state.SkipWithError("the gameplay scene could not be set up");
    QualitySettings::SetQualityLevel(int(state.range(0)));
    state.counters["renderScale"] = QualitySettings::current().renderScale;
    DrawFrames(r, state);
    QualitySettings::SetQualityLevel(2);
}
BENCHMARK(BM_DrawAtQualityLevel)->DenseRange(0, QualitySettings::kLevelCount - 1)->Unit(benchmark::kMillisecond);

void BM_DrawAtLastResolutionStep(benchmark::State& state) {
    Rig& r = TheRig();
    if (!r.ok) return state.SkipWithError("the gameplay scene could not be set up");
    const int w = Screen::width(), h = Screen::height();
    Screen::SetResolution(w * 8 / 10, h * 8 / 10, false);
    DrawFrames(r, state);
    Screen::SetResolution(w, h, false);
}
BENCHMARK(BM_DrawAtLastResolutionStep)->Unit(benchmark::kMillisecond);

}  // namespace

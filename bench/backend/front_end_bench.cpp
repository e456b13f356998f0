// Frame cost of the window front end on the heaviest built-in scene (gameplay with the house
// loaded on top) at 1280x720, split into the game's own update (World::Step) and the drawing,
// with the offscreen video driver (software GL here). The update's share is the figure to watch.
// The level is running (the objective's OK pressed, as a player does), and frames are drawn as
// the game's loop draws them (draw, present; no extra synchronisation).
// The drawing is also measured at each quality level (the 3D scene at the level's render scale)
// and at the smallest resolution step of a low-memory device (80 %, stretched onto the window).
// The menu is shown first, as a player starts the game, so its quality handlers choose the level
// (automatic; on a software renderer at most Low); TABBY_BENCH_QUALITY=N fixes level N as the
// settings page does.
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <fstream>
#include <memory>
#include <string>

#include "bench/scene_rig.h"
#include "engine/backend/front_end.h"
#include "engine/core/game_object.h"
#include "engine/core/reflect.h"
#include "engine/render/display_settings.h"
#include "engine/render/quality_settings.h"
#include "engine/render/screen.h"

using namespace tabby;

namespace {

// A line of /proc/self/status in megabytes: VmHWM (peak resident size) or VmRSS (now).
double StatusMegabytes(const char* field) {
    std::ifstream status("/proc/self/status");
    std::string line;
    const std::string key = std::string(field) + ":";
    while (std::getline(status, line))
        if (line.rfind(key, 0) == 0) return std::stod(line.substr(key.size())) / 1024.0;
    return 0;
}
double PeakResidentMegabytes() { return StatusMegabytes("VmHWM"); }

// The level runs while its pause button shows.
bool LevelRunning(World& world) {
    GameObject* pause = world.Find("Game Canvas/Pause Button");
    return pause && pause->activeInHierarchy();
}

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
        if (const char* fixed = std::getenv("TABBY_BENCH_QUALITY")) DisplaySettings::SetQualityChoice(std::atoi(fixed));
        if (!scene.ok || !frontEnd.Open(o, err)) return;
        if (!scene.Load(0, 0.5)) return;  // the menu: the quality handlers choose the level
        if (!scene.Load(1, 3)) return;    // past the loading screen, with the house loaded
        // The objective dialog waits for its OK; pressing it starts the level.
        GameObject* okButton = world->Find("Overlay/Objective Dialog/Box/OK");
        const TypeInfo* buttonType = FindType("Button");
        Component* button = okButton && buttonType ? okButton->GetComponentOfType(buttonType) : nullptr;
        if (!button || !InvokeMethod(button, "Press", ActionArg{})) return;
        // The second loading screen shows first; the level runs once it has gone.
        for (int i = 0; i < 20 && !LevelRunning(*world); ++i) world->RunSeconds(0.5);
        ok = LevelRunning(*world);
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
    if (!LevelRunning(*r.world)) state.SkipWithError("the level stopped running");
    state.counters["objects"] = double(r.world->objectCount());
}
BENCHMARK(BM_GameUpdate)->Unit(benchmark::kMicrosecond);

void DrawFrames(Rig& r, benchmark::State& state) {
    for (auto _ : state) {
        r.frontEnd.Draw(*r.world, &r.scene.ads);
        r.frontEnd.Present();
    }
    state.counters["peak_rss_mb"] = PeakResidentMegabytes();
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
        r.frontEnd.Present();
    }
    state.counters["peak_rss_mb"] = PeakResidentMegabytes();
}
BENCHMARK(BM_WholeFrame)->Unit(benchmark::kMillisecond);

// The memory check: 10,000 whole frames of the running level, as the game's loop makes them.
// The resident size must stay flat (the driver may not queue frames without limit) and the
// peak at most 150 MB; the run reports an error otherwise. Run it alone, so that the peak is
// its own:  bench_front_end --benchmark_filter=WindowMemory
void BM_WindowMemory10000Frames(benchmark::State& state) {
    Rig& r = TheRig();
    if (!r.ok) return state.SkipWithError("the gameplay scene could not be set up");
    double settled = 0, last = 0;
    for (auto _ : state) {
        for (int frame = 1; frame <= 10000; ++frame) {
            r.world->Step(1.0 / 60);
            r.frontEnd.Draw(*r.world, &r.scene.ads);
            r.frontEnd.Present();
            if (frame == 1000) settled = StatusMegabytes("VmRSS");
        }
        last = StatusMegabytes("VmRSS");
    }
    const double peak = PeakResidentMegabytes();
    state.counters["rss_at_1000_mb"] = settled;
    state.counters["rss_at_10000_mb"] = last;
    state.counters["peak_rss_mb"] = peak;
    state.counters["quality_level"] = QualitySettings::GetQualityLevel();
    // An error hides the counters, so its message carries the figures.
    const std::string figures = " (peak " + std::to_string(int(peak)) + " MB, " + std::to_string(int(settled)) +
                                " MB at frame 1000, " + std::to_string(int(last)) + " MB at frame 10000, quality " +
                                std::to_string(QualitySettings::GetQualityLevel()) + ")";
    if (peak > 150) return state.SkipWithError(("peak resident size above 150 MB" + figures).c_str());
    if (last - settled > 10)
        state.SkipWithError(("resident size grows from frame 1000 to frame 10000" + figures).c_str());
}
BENCHMARK(BM_WindowMemory10000Frames)->Unit(benchmark::kSecond)->Iterations(1);

void BM_DrawAtQualityLevel(benchmark::State& state) {
    Rig& r = TheRig();
    if (!r.ok) return state.SkipWithError("the gameplay scene could not be set up");
    const int chosen = QualitySettings::GetQualityLevel();
    QualitySettings::SetQualityLevel(int(state.range(0)));
    state.counters["renderScale"] = QualitySettings::current().renderScale;
    DrawFrames(r, state);
    QualitySettings::SetQualityLevel(chosen);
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

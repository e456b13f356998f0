// CPU cost of one frame of drawing without the GPU: the main camera's draw list, as the window
// builds it every frame — culling every renderer against the view and the sun's shadow box,
// posing the skinned models and copying their joint matrices, resolving surfaces and sorting
// into instanced batches — for gameplay in the house (the first level of mode 1, the house loaded
// on top), gameplay in the town (level 8 of mode 3: streets, buildings, the park, traffic and
// townspeople) and the main menu with its backdrop. Each iteration is a new frame for the models,
// so their poses are worked out again, as they are while the game runs.
#include <benchmark/benchmark.h>

#include <string>

#include "bench/scene_rig.h"
#include "engine/core/enabled_registry.h"
#include "engine/prefs/prefs.h"
#include "engine/render/camera.h"
#include "engine/render/draw_list.h"
#include "engine/render/quality_settings.h"

using namespace tabby;

namespace {

struct ListRig {
    bench::SceneRig scene{TABBY_CONTENT_DIR};
    DrawList list;
    DrawList::Options options;
    // `mode`/`level`: the gameplay level chosen, as the level page stores it.
    ListRig(int sceneNumber, int mode = 1, int level = 1) {
        const std::string m = std::to_string(mode);
        Prefs::SetInt("mode", mode);
        Prefs::SetInt("unlockLevel_mode" + m, level);
        Prefs::SetInt("Selected_level_mode" + m, level);
        scene.Load(sceneNumber, sceneNumber == 0 ? 6 : 3);
        const QualityLevel& q = QualitySettings::Level(2);
        options.aspect = 16.0f / 9.0f;
        options.shadows = q.shadows != ShadowQuality::Off;
        options.shadowDistance = q.shadowDistance;
        options.shadowResolution = q.shadowResolution;
        options.boneAlign = 4;
    }
};

// The camera tagged "MainCamera" of the rig's world.
Camera* MainCamera(World& w) {
    if (auto* reg = w.FindSystem<CameraRegistry>())
        for (Camera* c : reg->items())
            if (c->isActiveAndEnabled() && c->CompareTag("MainCamera")) return c;
    return nullptr;
}

// One rig at a time, made when its benchmark first runs: the world made last is the one the
// game's clock and finds refer to.
void Measure(benchmark::State& state, ListRig& r) {
    Camera* cam = r.scene.ok ? MainCamera(*r.scene.world) : nullptr;
    if (!cam) return state.SkipWithError("the scene could not be set up");
    for (auto _ : state) {
        ++r.scene.world->clock().frameCount;  // a new frame: the models pose again
        r.list.Build(*r.scene.world, *cam, r.options);
        benchmark::DoNotOptimize(r.list.instances.data());
        benchmark::DoNotOptimize(r.list.bones.data());
        benchmark::ClobberMemory();
    }
    state.counters["considered"] = r.list.considered;
    state.counters["visible"] = r.list.visible;
    state.counters["batches"] = double(r.list.opaque.size() + r.list.transparent.size());
    state.counters["shadow_batches"] = double(r.list.casters.size());
    state.counters["instances"] = double(r.list.instances.size());
    state.counters["bones"] = double(r.list.bones.size());
}

void BM_DrawListGameplay(benchmark::State& state) {
    static ListRig rig(1);
    Measure(state, rig);
}
BENCHMARK(BM_DrawListGameplay)->Unit(benchmark::kMicrosecond);

void BM_DrawListTown(benchmark::State& state) {
    static ListRig rig(1, 3, 8);
    Measure(state, rig);
}
BENCHMARK(BM_DrawListTown)->Unit(benchmark::kMicrosecond);

void BM_DrawListMenu(benchmark::State& state) {
    static ListRig rig(0);
    Measure(state, rig);
}
BENCHMARK(BM_DrawListMenu)->Unit(benchmark::kMicrosecond);

}  // namespace

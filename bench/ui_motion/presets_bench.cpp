// Update cost of one frame of the main menu with its interface animation running (the buttons'
// slides and heartbeats, the play button's shine, the promo card carousel, the film of camera
// moves behind the menu with its fades) beside the same menu with every animation preset
// switched off and its tweens stopped. Each iteration is one 60 fps frame of the whole world
// (behaviours, routines, tweens, the interface pass), so the difference is what the presets
// add to a frame; allocs_per_frame says whether a frame allocates.
#include <benchmark/benchmark.h>

#include <string_view>

#include "bench/counting_new.h"
#include "bench/scene_rig.h"
#include "engine/core/game_object.h"
#include "engine/core/transform.h"
#include "engine/tween/tween_system.h"

using namespace tabby;

namespace {

constexpr std::string_view kPresetNamespace = "tabby::game::ui::";

bool IsPreset(const Component& c) { return std::string_view(c.GetType()->qualifiedName).starts_with(kPresetNamespace); }

// Switches off every animation preset below `go`; returns how many there were.
int DisablePresets(GameObject* go) {
    int n = 0;
    for (Component* c : go->GetComponents<Component>())
        if (auto* b = dynamic_cast<Behaviour*>(c); b && IsPreset(*c)) {
            b->StopAllRoutines();
            b->setEnabled(false);
            ++n;
        }
    for (Transform* child : go->transform()->children()) n += DisablePresets(child->gameObject());
    return n;
}

struct MenuRig {
    bench::SceneRig scene{TABBY_CONTENT_DIR};
    int presets = 0;
    explicit MenuRig(bool animated) {
        scene.Load(0, 6);  // past the slide-ins and the daily gift calendar
        if (!scene.ok || animated) return;
        for (GameObject* root : scene.world->roots()) presets += DisablePresets(root);
        // Stops the presets' running tweens (and any other tween the menu would have running
        // 6 s in; its own pages have none then).
        if (auto* tweens = TweenSystem::Of(scene.world.get())) tweens->KillAll();
        scene.world->RunSeconds(0.5);
    }
};

void Measure(benchmark::State& state, MenuRig& r) {
    if (!r.scene.ok) return state.SkipWithError("the menu could not be set up");
    World& w = *r.scene.world;
    const long allocationsBefore = bench::AllocationCount();
    long frames = 0;
    for (auto _ : state) {
        w.Step(1.0 / 60.0);
        benchmark::ClobberMemory();
        ++frames;
    }
    state.counters["allocs_per_frame"] = frames ? double(bench::AllocationCount() - allocationsBefore) / frames : 0;
    const TweenSystem* tweens = TweenSystem::Of(&w);
    state.counters["tweens"] = tweens ? double(tweens->ActiveCount()) : 0;
    state.counters["presets_off"] = r.presets;
}

void BM_MenuFrameAnimated(benchmark::State& state) {
    static MenuRig rig(true);
    Measure(state, rig);
}
BENCHMARK(BM_MenuFrameAnimated)->Unit(benchmark::kMicrosecond);

void BM_MenuFramePresetsOff(benchmark::State& state) {
    static MenuRig rig(false);
    Measure(state, rig);
}
BENCHMARK(BM_MenuFramePresetsOff)->Unit(benchmark::kMicrosecond);

}  // namespace

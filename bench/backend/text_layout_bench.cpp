// A frame of the window's interface with labels that change every frame (countdowns) and a
// panel of labels sliding in: the labels are laid out again only when their text or size
// changes, and a layout allocates nothing once warm. Reports allocations per frame.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "bench/counting_new.h"
#include "engine/backend/front_end.h"
#include "engine/core/game_object.h"
#include "engine/core/world.h"
#include "engine/ui/canvas.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"

using namespace tabby;

namespace {

Text* Label(World& world, GameObject* canvas, Vec2 at) {
    GameObject* go = world.CreateObject("label", canvas->transform());
    auto* rt = go->AddComponent<RectTransform>();
    rt->anchorMin = rt->anchorMax = {0, 0};
    rt->pivot = {0, 0};
    rt->anchoredPosition = at;
    rt->sizeDelta = {300, 60};
    auto* t = go->AddComponent<Text>();
    t->fontSize = 24;
    t->alignment = TextAnchor::MiddleCenter;
    return t;
}

void BM_FrameWithChangingLabels(benchmark::State& state) {
    setenv("SDL_VIDEODRIVER", "offscreen", 1);
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    World world;
    GameObject* canvas = world.CreateObject("Canvas");
    canvas->AddComponent<Canvas>()->referenceResolution = {1280, 720};
    canvas->AddComponent<RectTransform>();
    std::vector<Text*> countdowns, sliding;
    for (int i = 0; i < 8; ++i) countdowns.push_back(Label(world, canvas, {20, 20 + 70 * float(i)}));
    for (int i = 0; i < 8; ++i) {
        sliding.push_back(Label(world, canvas, {700, 20 + 70 * float(i)}));
        sliding.back()->text = "Scratch the sofa and the cushions";
    }
    FrontEnd frontEnd;
    FrontEndOptions o;
    o.width = 1280;
    o.height = 720;
    o.vsync = false;
    std::string err;
    if (!frontEnd.Open(o, err)) return state.SkipWithError(err.c_str());
    int tick = 0;
    auto frame = [&] {
        char buf[64];
        for (size_t i = 0; i < countdowns.size(); ++i) {
            std::snprintf(buf, sizeof buf, "Time left %02d:%02d", (tick / 60 + int(i)) % 60, tick % 60);
            countdowns[i]->text = buf;
        }
        for (Text* t : sliding) t->GetComponent<RectTransform>()->anchoredPosition.x = 700 + float(tick % 300);
        ++tick;
        frontEnd.Draw(world, nullptr);
        frontEnd.Present();
    };
    for (int i = 0; i < 120; ++i) frame();  // warm: glyphs made, buffers grown
    const long before = bench::AllocationCount();
    for (auto _ : state) frame();
    state.counters["allocs_per_frame"] =
        double(bench::AllocationCount() - before) / double(std::max<int64_t>(1, state.iterations()));
}
BENCHMARK(BM_FrameWithChangingLabels)->Unit(benchmark::kMicrosecond);

}  // namespace

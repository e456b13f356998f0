// Pointer routing over an interface of 500 elements: a raycast alone, and a full press and
// release (two frames of the world, with handler lookup and event delivery).
#include <benchmark/benchmark.h>

#include "engine/core/log.h"
#include "engine/core/world.h"
#include "engine/input/input_system.h"
#include "engine/render/screen.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"

namespace tabby {
namespace {

// 50 panels of 9 buttons each with a label: 50 + 450 = 500 image elements, plus 450 labels
// that are not raycast targets, laid out in a grid that covers the screen.
struct Scene {
    World w;
    InputSystem* input = w.GetSystem<InputSystem>();
    int clicks = 0;
    Scene() {
        Screen::Reset();
        auto* canvasGo = w.CreateObject("canvas");
        canvasGo->AddComponent<Canvas>();
        canvasGo->AddComponent<RectTransform>();
        for (int p = 0; p < 50; ++p) {
            auto* panel = w.CreateObject("panel", canvasGo->transform());
            auto* prt = panel->AddComponent<RectTransform>();
            prt->anchorMin = prt->anchorMax = {0, 0};
            prt->pivot = {0, 0};
            prt->sizeDelta = {192, 216};
            prt->anchoredPosition = {float(p % 10) * 192, float(p / 10) * 216};
            panel->AddComponent<Image>();
            for (int b = 0; b < 9; ++b) {
                auto* go = w.CreateObject("button", panel->transform());
                auto* rt = go->AddComponent<RectTransform>();
                rt->anchorMin = rt->anchorMax = {0, 0};
                rt->pivot = {0, 0};
                rt->sizeDelta = {60, 70};
                rt->anchoredPosition = {float(b % 3) * 64, float(b / 3) * 72};
                go->AddComponent<Image>();
                go->AddComponent<Button>()->onClick.AddListener([this] { ++clicks; });
                auto* label = w.CreateObject("label", go->transform());
                label->AddComponent<RectTransform>()->sizeDelta = {60, 70};
                label->AddComponent<Text>()->raycastTarget = false;
            }
        }
        w.RunFrames(1);
    }
};

void BM_RaycastUI(benchmark::State& state) {
    Scene s;
    float x = 0;
    for (auto _ : state) {
        x += 37.f;
        if (x > 1920) x -= 1920;
        benchmark::DoNotOptimize(s.input->RaycastUI({x, 540}));
    }
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_RaycastUI);

void BM_PressAndRelease(benchmark::State& state) {
    SetLogToStderr(false);
    Scene s;
    // The lower-left button of the panel at the top right: drawn last, found first.
    Vec2 late{1728 + 10, 864 + 10};
    // The lower-left button of the first panel: found after walking every later element.
    Vec2 early{10, 10};
    Vec2 p = state.range(0) ? late : early;
    for (auto _ : state) {
        s.input->InjectPointerDown(p);
        s.w.Step(1.0 / 60);
        s.input->InjectPointerUp(p);
        s.w.Step(1.0 / 60);
    }
    if (s.clicks != int(state.iterations())) state.SkipWithError("a click was lost");
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_PressAndRelease)->Arg(0)->Arg(1);

void BM_IdleFrame(benchmark::State& state) {
    Scene s;
    for (auto _ : state) s.w.Step(1.0 / 60);
}
BENCHMARK(BM_IdleFrame);

}  // namespace
}  // namespace tabby

// Cost of advancing running tweens in a frame, beside a plain loop doing the same easing and
// interpolation on the same transforms: the ratio is the overhead of the tween system.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <random>
#include <vector>

#include "engine/core/game_object.h"
#include "engine/core/world.h"
#include "engine/tween/tween_system.h"
#include "engine/tween/tweens.h"

using namespace tabby;

namespace {

// The animated transforms in the order their tweens are made: the order they were created in
// (neighbours in memory), or shuffled, as when a level's animations start in another order than
// its objects were loaded in (each step then reaches a transform far from the last one).
struct Scene {
    World world;
    std::vector<Transform*> transforms;
    Scene(int n, bool scattered) {
        for (int i = 0; i < n; ++i) transforms.push_back(world.CreateObject("o")->transform());
        if (scattered) std::shuffle(transforms.begin(), transforms.end(), std::mt19937(12345));
    }
};

// n forever-looping (yoyo) position tweens, one a transform, past the frame they were made in.
TweenSystem* StartTweens(Scene& s) {
    for (size_t i = 0; i < s.transforms.size(); ++i)
        TweenLocalMove(s.transforms[i], Vec3(float(i), 1, 2), 1.0f + float(i % 7) * 0.1f).SetLoops(-1, LoopType::Yoyo);
    auto* sys = TweenSystem::Of(&s.world);
    s.world.clock().deltaTime = 1.0 / 60;
    s.world.clock().frameCount = 1;
    sys->OnLateFrame();
    return sys;
}

// One frame of the tween system.
void BM_TweenSystemFrame(benchmark::State& state) {
    Scene s(int(state.range(0)), state.range(1) != 0);
    TweenSystem* sys = StartTweens(s);
    for (auto _ : state) {
        sys->OnLateFrame();
        benchmark::ClobberMemory();
    }
    state.SetItemsProcessed(state.iterations() * state.range(0));
}

// The same frame when an object (not animated) is removed before it: the fast lane looks once
// over its runs for tweens of the removed transform. Against BM_TweenSystemFrame, the cost of
// that look together with making and removing the object.
void BM_TweenSystemFrameAfterARemoval(benchmark::State& state) {
    Scene s(int(state.range(0)), false);
    TweenSystem* sys = StartTweens(s);
    for (auto _ : state) {
        s.world.DestroyImmediate(s.world.CreateObject("gone"));
        sys->OnLateFrame();
        benchmark::ClobberMemory();
    }
    state.SetItemsProcessed(state.iterations() * state.range(0));
}

// The same work written by hand: per object, its time, ping-pong loop, OutQuad, lerp, write.
void BM_PlainLoopFrame(benchmark::State& state) {
    const int n = int(state.range(0));
    Scene s(n, state.range(1) != 0);
    struct Item {
        Transform* t;
        Vec3 from, to;
        double duration, inverse;  // the tween system keeps 1 / duration likewise
        double elapsed;
    };
    std::vector<Item> items;
    for (int i = 0; i < n; ++i)
        items.push_back({s.transforms[i], s.transforms[i]->localPosition(), Vec3(float(i), 1, 2),
                         1.0f + float(i % 7) * 0.1f, 1.0 / double(1.0f + float(i % 7) * 0.1f), 0});
    const double dt = 1.0 / 60;
    for (auto _ : state) {
        for (auto& it : items) {
            it.elapsed += dt;
            double loops = std::floor(it.elapsed * it.inverse);
            float u = float((it.elapsed - loops * it.duration) * it.inverse);
            if (int64_t(loops) & 1) u = 1 - u;
            float e = EvaluateEase(Ease::OutQuad, u);
            it.t->setLocalPosition(it.from + (it.to - it.from) * e);
        }
        benchmark::ClobberMemory();
    }
    state.SetItemsProcessed(state.iterations() * n);
}

}  // namespace

// Arguments: the number of tweens; 1 when their transforms are reached in a shuffled order.
BENCHMARK(BM_TweenSystemFrame)->ArgsProduct({{1000, 10000, 100000}, {0, 1}});
BENCHMARK(BM_TweenSystemFrameAfterARemoval)->Arg(1000)->Arg(10000)->Arg(100000);
BENCHMARK(BM_PlainLoopFrame)->ArgsProduct({{1000, 10000, 100000}, {0, 1}});

// Cost of advancing running tweens in a frame, beside a plain loop doing the same easing and
// interpolation on the same transforms: the ratio is the overhead of the tween system.
#include <benchmark/benchmark.h>

#include <vector>

#include "engine/core/game_object.h"
#include "engine/core/world.h"
#include "engine/tween/tween_system.h"
#include "engine/tween/tweens.h"

using namespace tabby;

namespace {

struct Scene {
    World world;
    std::vector<Transform*> transforms;
    explicit Scene(int n) {
        for (int i = 0; i < n; ++i) transforms.push_back(world.CreateObject("o")->transform());
    }
};

// One frame of the tween system with n forever-looping (yoyo) position tweens.
void BM_TweenSystemFrame(benchmark::State& state) {
    const int n = int(state.range(0));
    Scene s(n);
    for (int i = 0; i < n; ++i)
        TweenLocalMove(s.transforms[i], Vec3(float(i), 1, 2), 1.0f + float(i % 7) * 0.1f).SetLoops(-1, LoopType::Yoyo);
    auto* sys = TweenSystem::Of(&s.world);
    s.world.clock().deltaTime = 1.0 / 60;
    s.world.clock().frameCount = 1;
    sys->OnLateFrame();  // past the frame they were made in
    for (auto _ : state) {
        sys->OnLateFrame();
        benchmark::ClobberMemory();
    }
    state.SetItemsProcessed(state.iterations() * n);
}

// The same work written by hand: per object, its time, ping-pong loop, OutQuad, lerp, write.
void BM_PlainLoopFrame(benchmark::State& state) {
    const int n = int(state.range(0));
    Scene s(n);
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

BENCHMARK(BM_TweenSystemFrame)->Arg(1000)->Arg(10000)->Arg(100000);
BENCHMARK(BM_PlainLoopFrame)->Arg(1000)->Arg(10000)->Arg(100000);

// Runtime costs: a frame of updating components (beside a plain loop doing the same work, so
// the ratio is the figure), a frame with many waiting routines, and Instantiate of a prefab.
#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

#include "bench/counting_new.h"
#include "engine/core/log.h"
#include "engine/core/world.h"

namespace tabby {
namespace {

constexpr double kFrame = 1.0 / 60.0;

// Steps the world through the benchmark loop and reports allocations per frame.
void StepFrames(benchmark::State& state, World& w) {
    long before = bench::AllocationCount();
    for (auto _ : state) w.Step(kFrame);
    long made = bench::AllocationCount() - before;
    state.counters["allocs_per_frame"] = double(made) / double(state.iterations());
}

//--- Frame of updating components vs. a plain virtual loop --------------------------------------

class Spinner : public Behaviour {
public:
    float speed = 90;
    float angle = 0;
    void Update() override { angle += speed * Time::deltaTime(); }
    TABBY_COMPONENT(Spinner, FIELDS(speed))
};

struct PlainBase {
    virtual ~PlainBase() = default;
    virtual void Update(float dt) = 0;
};
struct PlainSpinner : PlainBase {
    float speed = 90;
    float angle = 0;
    void Update(float dt) override { angle += speed * dt; }
};

void BM_FrameUpdatingComponents(benchmark::State& state) {
    const int n = int(state.range(0));
    World w;
    for (int i = 0; i < n; ++i) w.CreateObject("spinner")->AddComponent<Spinner>();
    w.RunFrames(2);  // past Start
    StepFrames(state, w);
    state.SetItemsProcessed(state.iterations() * n);
}
BENCHMARK(BM_FrameUpdatingComponents)->Arg(1000)->Arg(10000);

// The same without reading Time::deltaTime(): shows what the clock lookup costs per call.
class SpinnerFixedStep : public Behaviour {
public:
    float speed = 90;
    float angle = 0;
    void Update() override { angle += speed * float(kFrame); }
    TABBY_COMPONENT(SpinnerFixedStep, FIELDS(speed))
};

void BM_FrameUpdatingWithoutTimeCalls(benchmark::State& state) {
    const int n = int(state.range(0));
    World w;
    for (int i = 0; i < n; ++i) w.CreateObject("spinner")->AddComponent<SpinnerFixedStep>();
    w.RunFrames(2);
    StepFrames(state, w);
    state.SetItemsProcessed(state.iterations() * n);
}
BENCHMARK(BM_FrameUpdatingWithoutTimeCalls)->Arg(10000);

void BM_PlainVirtualLoop(benchmark::State& state) {
    const int n = int(state.range(0));
    std::vector<std::unique_ptr<PlainBase>> objects;
    for (int i = 0; i < n; ++i) objects.push_back(std::make_unique<PlainSpinner>());
    float dt = float(kFrame);
    for (auto _ : state) {
        for (auto& o : objects) o->Update(dt);
        benchmark::ClobberMemory();
    }
    state.SetItemsProcessed(state.iterations() * n);
}
BENCHMARK(BM_PlainVirtualLoop)->Arg(1000)->Arg(10000);

// The fixed cost of a frame over many objects that declare no per-frame call.
void BM_FrameIdleObjects(benchmark::State& state) {
    const int n = int(state.range(0));
    World w;
    for (int i = 0; i < n; ++i) w.CreateObject("still");
    w.RunFrames(2);
    StepFrames(state, w);
}
BENCHMARK(BM_FrameIdleObjects)->Arg(10000);

//--- Routines ----------------------------------------------------------------------------------

class Waiter : public Behaviour {
public:
    TABBY_COMPONENT(Waiter)
};

Routine WaitLong() { co_await WaitSeconds(1e9); }
Routine WaitLongReal() { co_await WaitRealSeconds(1e9); }
Routine EveryFrame(int* ticks) {
    for (;;) {
        co_await NextFrame();
        ++*ticks;
    }
}

// 10k routines waiting game or real seconds (spread over 1000 objects): the frame's cost of
// checking them.
void BM_FrameWaitingRoutines(benchmark::State& state) {
    const int n = int(state.range(0));
    World w;
    std::vector<Waiter*> owners;
    for (int i = 0; i < n / 10; ++i) owners.push_back(w.CreateObject("waiter")->AddComponent<Waiter>());
    for (int i = 0; i < n; ++i) owners[size_t(i) % owners.size()]->StartRoutine(i % 2 ? WaitLong() : WaitLongReal());
    w.RunFrames(2);
    StepFrames(state, w);
    state.SetItemsProcessed(state.iterations() * n);
}
BENCHMARK(BM_FrameWaitingRoutines)->Arg(10000);

// 10k routines that resume every frame.
void BM_FrameResumingRoutines(benchmark::State& state) {
    const int n = int(state.range(0));
    World w;
    std::vector<Waiter*> owners;
    for (int i = 0; i < n / 10; ++i) owners.push_back(w.CreateObject("ticker")->AddComponent<Waiter>());
    int ticks = 0;
    for (int i = 0; i < n; ++i) owners[size_t(i) % owners.size()]->StartRoutine(EveryFrame(&ticks));
    w.RunFrames(2);
    StepFrames(state, w);
    benchmark::DoNotOptimize(ticks);
    state.SetItemsProcessed(state.iterations() * n);
}
BENCHMARK(BM_FrameResumingRoutines)->Arg(10000);

//--- Instantiate --------------------------------------------------------------------------------

class PrefabPart : public Behaviour {
public:
    Ref<GameObject> root;
    Ref<Transform> parentTransform;
    Ref<PrefabPart> neighbour;
    Ref<GameObject> outside;
    std::vector<Ref<GameObject>> targets;
    float weight = 1;
    int points = 5;
    std::string caption = "part";
    ActionList onHit;
    void Hit() { ++points; }
    TABBY_COMPONENT(PrefabPart,
                    FIELDS(root, parentTransform, neighbour, outside, targets, weight, points, caption, onHit),
                    METHODS(Hit))
};

class Glow : public Behaviour {
public:
    Color color;
    float intensity = 1;
    void Update() override { intensity *= 0.999f; }
    TABBY_COMPONENT(Glow, FIELDS(color, intensity))
};

// A 50-object hierarchy: a root, 7 children, 6 grandchildren each; every object has a
// PrefabPart with references inside and outside the hierarchy; every third one a Glow.
GameObject* MakePrefab(World& w, GameObject* outside) {
    GameObject* root = w.CreateObject("prefab");
    std::vector<GameObject*> all{root};
    for (int c = 0; c < 7; ++c) {
        GameObject* child = w.CreateObject("child", root->transform());
        all.push_back(child);
        for (int g = 0; g < 6; ++g) all.push_back(w.CreateObject("leaf", child->transform()));
    }
    std::vector<PrefabPart*> parts;
    for (size_t i = 0; i < all.size(); ++i) {
        auto* p = all[i]->AddComponent<PrefabPart>();
        parts.push_back(p);
        if (i % 3 == 0) all[i]->AddComponent<Glow>();
    }
    for (size_t i = 0; i < parts.size(); ++i) {
        PrefabPart* p = parts[i];
        p->root = root;
        if (Transform* t = all[i]->transform()->parent()) p->parentTransform = t;
        p->neighbour = parts[(i + 1) % parts.size()];
        p->outside = outside;
        p->targets = {root, all[(i + 5) % all.size()], outside};
        p->onHit.Add(parts[(i + 2) % parts.size()], "Hit");
    }
    root->SetActive(false);  // kept as a template
    return root;
}

void BM_Instantiate50ObjectPrefab(benchmark::State& state) {
    SetLogToStderr(false);
    World w;
    GameObject* outside = w.CreateObject("outside");
    GameObject* prefab = MakePrefab(w, outside);
    prefab->SetActive(true);  // copies wake at once
    std::vector<GameObject*> copies;
    for (auto _ : state) {
        copies.push_back(w.Instantiate(prefab));
        if (copies.size() == 64) {
            state.PauseTiming();
            for (auto* c : copies) w.DestroyImmediate(c);
            copies.clear();
            state.ResumeTiming();
        }
    }
    state.SetItemsProcessed(state.iterations() * 50);
}
BENCHMARK(BM_Instantiate50ObjectPrefab);

// Instantiate and destroy at the end of the frame, as a spawner does.
void BM_InstantiateAndDestroyInAFrame(benchmark::State& state) {
    World w;
    GameObject* outside = w.CreateObject("outside");
    GameObject* prefab = MakePrefab(w, outside);
    prefab->SetActive(true);
    for (auto _ : state) {
        w.Destroy(w.Instantiate(prefab));
        w.Step(kFrame);
    }
}
BENCHMARK(BM_InstantiateAndDestroyInAFrame);

}  // namespace
}  // namespace tabby

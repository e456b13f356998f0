// Runtime costs: a frame of updating components (beside a plain loop doing the same work, so
// the ratio is the figure), a frame with many waiting routines, and Instantiate of a prefab.
#include <benchmark/benchmark.h>

#include <algorithm>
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

class Wobbler : public Behaviour {
public:
    float speed = 45;
    float angle = 0;
    void Update() override { angle -= speed * Time::deltaTime(); }
    TABBY_COMPONENT(Wobbler, FIELDS(speed))
};

struct PlainBase {
    virtual ~PlainBase() = default;
    virtual void Update() = 0;
};
// Two kinds behind the base pointer, so the compiler cannot turn the calls into a bare loop
// (the frame's components are of many kinds, and every call is a real virtual call).
struct PlainSpinner : PlainBase {
    float speed = 90;
    float angle = 0;
    void Update() override { angle += speed * Time::deltaTime(); }
};
struct PlainWobbler : PlainBase {
    float speed = 45;
    float angle = 0;
    void Update() override { angle -= speed * Time::deltaTime(); }
};

void BM_FrameUpdatingComponents(benchmark::State& state) {
    const int n = int(state.range(0));
    World w;
    // Each object also has a transform and a second kind of component mixed in, as a scene's
    // objects do; the two kinds alternate like the baseline's.
    for (int i = 0; i < n; ++i) {
        GameObject* go = w.CreateObject("spinner");
        if (i % 2)
            go->AddComponent<Wobbler>();
        else
            go->AddComponent<Spinner>();
    }
    w.RunFrames(2);  // past Start
    StepFrames(state, w);
    state.SetItemsProcessed(state.iterations() * n);
}
BENCHMARK(BM_FrameUpdatingComponents)->Arg(1000)->Arg(10000)->Arg(100000);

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
    for (int i = 0; i < n; ++i) {
        if (i % 2)
            objects.push_back(std::make_unique<PlainWobbler>());
        else
            objects.push_back(std::make_unique<PlainSpinner>());
    }
    World w;  // the same clock read as the components do
    w.RunFrames(1);
    for (auto _ : state) {
        for (auto& o : objects) o->Update();
        benchmark::ClobberMemory();
    }
    state.SetItemsProcessed(state.iterations() * n);
}
BENCHMARK(BM_PlainVirtualLoop)->Arg(1000)->Arg(10000)->Arg(100000);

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

// Waits that fall due at staggered times, so that some are due in every frame and the
// scheduler has to look at them (a wait ending far in the future is skipped without a look).
Routine WaitStaggered(double seconds) {
    for (;;) co_await WaitSeconds(seconds);
}
Routine WaitStaggeredReal(double seconds) {
    for (;;) co_await WaitRealSeconds(seconds);
}
// A condition whose capture is larger than std::function's small buffer, as game code's
// conditions that capture a few references and values are.
Routine WaitCondition(const int* ticks, int every) {
    const int a = every, b = every * 2, c = every * 3;
    const double d = 1.0, e = 2.0;
    for (;;) co_await WaitUntil([ticks, a, b, c, d, e] { return (*ticks + a + b + c) % a == 0 && d < e; });
}
Routine EveryFrame(int* ticks) {
    for (;;) {
        co_await NextFrame();
        ++*ticks;
    }
}

// Starts n routines (ten per object) waiting game or real seconds of 0.5 to 5 s, so that
// about one in 120 falls due in each frame.
std::vector<Waiter*> StartStaggeredWaits(World& w, int n) {
    std::vector<Waiter*> owners;
    for (int i = 0; i < std::max(1, n / 10); ++i) owners.push_back(w.CreateObject("waiter")->AddComponent<Waiter>());
    for (int i = 0; i < n; ++i) {
        double seconds = 0.5 + double(i % 271) / 271.0 * 4.5;
        owners[size_t(i) % owners.size()]->StartRoutine(i % 2 ? WaitStaggered(seconds) : WaitStaggeredReal(seconds));
    }
    return owners;
}

// The frame's cost of checking staggered waits and resuming the due ones, in a game that has
// run through every wait a few times (ten seconds), as a level that has been playing a while.
void BM_FrameWaitingRoutines(benchmark::State& state) {
    const int n = int(state.range(0));
    World w;
    StartStaggeredWaits(w, n);
    w.RunFrames(600);
    StepFrames(state, w);
    state.SetItemsProcessed(state.iterations() * n);
}
BENCHMARK(BM_FrameWaitingRoutines)->Arg(1000)->Arg(10000)->Arg(100000);

// Deactivating an object with ten waiting routines among n others (which stops its ten),
// activating it again and starting its ten anew: what a pooled enemy or a closed dialog does.
void BM_DeactivateAmongWaitingRoutines(benchmark::State& state) {
    const int n = int(state.range(0));
    World w;
    StartStaggeredWaits(w, n);
    Waiter* toggled = w.CreateObject("toggled")->AddComponent<Waiter>();
    w.RunFrames(2);
    int64_t toggles = 0;
    for (auto _ : state) {
        for (int i = 0; i < 10; ++i) toggled->StartRoutine(WaitStaggered(1.0 + i));
        toggled->gameObject()->SetActive(false);
        toggled->gameObject()->SetActive(true);
        if (++toggles % 100 == 0) {
            // A frame now and then (not timed), so ended routines are cleared as in a game.
            state.PauseTiming();
            w.Step(kFrame);
            state.ResumeTiming();
        }
    }
    state.counters["routines_left"] = double(w.routines().count());
}
BENCHMARK(BM_DeactivateAmongWaitingRoutines)->Arg(1000)->Arg(10000)->Arg(100000);

// Routines waiting on conditions (a capture larger than the small buffer), one in ten true in
// each frame: each resume begins a new wait, which should cost at most the one allocation
// std::function needs for such a capture.
void BM_FrameConditionRoutines(benchmark::State& state) {
    const int n = int(state.range(0));
    World w;
    std::vector<Waiter*> owners;
    for (int i = 0; i < n / 10; ++i) owners.push_back(w.CreateObject("waiter")->AddComponent<Waiter>());
    int ticks = 0;
    for (int i = 0; i < n; ++i) owners[size_t(i) % owners.size()]->StartRoutine(WaitCondition(&ticks, 10));
    w.RunFrames(2);
    long before = bench::AllocationCount();
    long resumes = 0;
    for (auto _ : state) {
        ++ticks;
        if (ticks % 10 == 0) resumes += n;
        w.Step(kFrame);
    }
    long made = bench::AllocationCount() - before;
    state.counters["allocs_per_resume"] = resumes ? double(made) / double(resumes) : 0.0;
    state.SetItemsProcessed(state.iterations() * n);
}
BENCHMARK(BM_FrameConditionRoutines)->Arg(10000);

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
BENCHMARK(BM_FrameResumingRoutines)->Arg(1000)->Arg(10000)->Arg(100000);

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

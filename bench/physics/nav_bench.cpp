// Cost of one crowd update with agents walking across a furnished floor (the crowd holds at
// most 256 agents: 25, 50 and 250 show how it grows).
#include <benchmark/benchmark.h>

#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/random.h"
#include "engine/core/world.h"
#include "engine/nav/nav_mesh_agent.h"
#include "engine/nav/nav_world.h"
#include "engine/physics/box_collider.h"

namespace {

using namespace tabby;

void BM_CrowdUpdate(benchmark::State& state) {
    const int n = int(state.range(0));
    SetLogToStderr(false);
    World world;
    auto* floor = world.CreateObject("floor");
    floor->transform()->setPosition({0, -0.5f, 0});
    floor->AddComponent<BoxCollider>()->size = {60, 1, 60};
    for (int i = 0; i < 36; ++i) {  // furniture to walk around
        auto* go = world.CreateObject("sofa");
        go->transform()->setPosition({float(i % 6) * 9 - 22, 0.5f, float(i / 6) * 9 - 22});
        go->AddComponent<BoxCollider>()->size = {3, 1, 1.5f};
    }
    NavWorld* nav = world.GetSystem<NavWorld>();
    if (!nav->Bake()) {
        state.SkipWithError("bake failed");
        return;
    }
    Random::InitState(3);
    std::vector<NavMeshAgent*> agents;
    for (int i = 0; i < n; ++i) {
        auto* go = world.CreateObject("npc");
        go->transform()->setPosition({Random::Range(-25.0f, 25.0f), 0, Random::Range(-25.0f, 25.0f)});
        agents.push_back(go->AddComponent<NavMeshAgent>());
    }
    auto retarget = [&](NavMeshAgent* a) {
        a->SetDestination({Random::Range(-25.0f, 25.0f), 0, Random::Range(-25.0f, 25.0f)});
    };
    for (auto* a : agents) retarget(a);
    world.RunFrames(5);
    int frame = 0;
    for (auto _ : state) {
        nav->OnLateFrame();  // one crowd update of the frame's delta (1/60 s)
        if (++frame % 30 == 0) {
            state.PauseTiming();
            for (auto* a : agents)
                if (!a->pathPending() && a->remainingDistance() < 0.5f) retarget(a);
            state.ResumeTiming();
        }
    }
}
BENCHMARK(BM_CrowdUpdate)->Arg(25)->Arg(50)->Arg(250)->Unit(benchmark::kMicrosecond);

}  // namespace

// Cost of one crowd update with agents walking across a furnished floor. BM_CrowdUpdate keeps the
// density fixed (one agent per 144 m², a sofa every 9 m, walks of at most 25 m each way), so 10x
// the agents is 10x the floor and should be 10x the work; BM_CrowdUpdate_Dense packs more agents
// onto one 60 x 60 floor (walks anywhere on it) and so measures crowding as much as count.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cmath>
#include <vector>

#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/random.h"
#include "engine/core/world.h"
#include "engine/nav/nav_mesh_agent.h"
#include "engine/nav/nav_world.h"
#include "engine/physics/box_collider.h"

namespace {

using namespace tabby;

constexpr float kFurnitureSpacing = 9;

class FurnishedFloor {
public:
    // A square floor of `side` metres with a sofa every 9 m each way, and `agents` walkers whose
    // destinations lie at most `reach` metres away along each axis.
    FurnishedFloor(float side, int agents, float reach) : half_(side * 0.5f - 5), reach_(reach) {
        SetLogToStderr(false);
        auto* floor = world.CreateObject("floor");
        floor->transform()->setPosition({0, -0.5f, 0});
        floor->AddComponent<BoxCollider>()->size = {side, 1, side};
        const int perRow = std::max(1, int(std::floor(side / kFurnitureSpacing)));
        const float first = 0.5f - float(perRow - 1) * kFurnitureSpacing * 0.5f;
        for (int i = 0; i < perRow * perRow; ++i) {  // furniture to walk around
            auto* go = world.CreateObject("sofa");
            go->transform()->setPosition(
                {first + float(i % perRow) * kFurnitureSpacing, 0.5f, first + float(i / perRow) * kFurnitureSpacing});
            go->AddComponent<BoxCollider>()->size = {3, 1, 1.5f};
        }
        nav = world.GetSystem<NavWorld>();
        baked = nav->Bake();
        Random::InitState(3);
        for (int i = 0; i < agents; ++i) {
            auto* go = world.CreateObject("npc");
            go->transform()->setPosition({Random::Range(-half_, half_), 0, Random::Range(-half_, half_)});
            this->agents.push_back(go->AddComponent<NavMeshAgent>());
        }
        for (auto* a : this->agents) Retarget(a);
        world.RunFrames(5);
    }

    void Retarget(NavMeshAgent* a) {
        const Vec3 p = a->transform()->position();
        auto near = [&](float c) { return Random::Range(std::max(-half_, c - reach_), std::min(half_, c + reach_)); };
        a->SetDestination({near(p.x), 0, near(p.z)});
    }

    // Crowd updates of the frame's delta (1/60 s); every 30 frames, untimed, agents that
    // arrived get a new destination.
    void Run(benchmark::State& state) {
        if (!baked) {
            state.SkipWithError("bake failed");
            return;
        }
        int frame = 0;
        for (auto _ : state) {
            nav->OnLateFrame();
            if (++frame % 30 == 0) {
                state.PauseTiming();
                for (auto* a : agents)
                    if (!a->pathPending() && a->remainingDistance() < 0.5f) Retarget(a);
                state.ResumeTiming();
            }
        }
        int walking = 0;
        for (auto* a : agents) walking += a->isOnNavMesh();
        state.counters["agents"] = double(walking);
        state.SetItemsProcessed(state.iterations() * int64_t(agents.size()));
    }

    World world;
    NavWorld* nav = nullptr;
    bool baked = false;
    std::vector<NavMeshAgent*> agents;

private:
    float half_;
    float reach_;
};

void BM_CrowdUpdate(benchmark::State& state) {
    const int n = int(state.range(0));
    FurnishedFloor floor(60 * std::sqrt(float(n) / 25), n, 25);
    floor.world.RunFrames(120);  // past the first paths' planning, into walking and arriving
    floor.Run(state);
}
// One tile of navigation mesh holds the furniture of about 1000 agents' floor (380 x 380 m).
// The same number of frames at every size, so each mixes walking, arriving and new paths alike.
BENCHMARK(BM_CrowdUpdate)->Arg(10)->Arg(100)->Arg(1000)->Iterations(600)->Unit(benchmark::kMicrosecond);

void BM_CrowdUpdate_Dense(benchmark::State& state) {
    FurnishedFloor floor(60, int(state.range(0)), 1e9f);
    floor.Run(state);
}
BENCHMARK(BM_CrowdUpdate_Dense)->Arg(25)->Arg(50)->Arg(250)->Unit(benchmark::kMicrosecond);

}  // namespace

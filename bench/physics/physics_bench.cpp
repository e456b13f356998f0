// Cost of one fixed step and of ray casts in a town-sized scene (by default 1000 static
// colliders, 100 moving bodies, 50 triggers), and how the step grows with the number of static
// colliders and of moving bodies (spread over the same 200 m square, so that 10x the bodies is
// 10x the work and not a denser pile).
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cmath>
#include <vector>

#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/random.h"
#include "engine/core/world.h"
#include "engine/physics/box_collider.h"
#include "engine/physics/physics.h"
#include "engine/physics/rigidbody.h"
#include "engine/physics/sphere_collider.h"

namespace {

using namespace tabby;

class Town {
public:
    explicit Town(int statics = 1000, int bodies = 100, int settleFrames = 30) {
        SetLogToStderr(false);
        auto* floor = world.CreateObject("floor");
        floor->transform()->setPosition({0, -0.5f, 0});
        floor->AddComponent<BoxCollider>()->size = {200, 1, 200};
        // Props on a square grid over the floor (with the floor: `statics` static colliders).
        const int side = std::max(1, int(std::ceil(std::sqrt(double(statics - 1)))));
        const float step = 190.0f / float(side);
        for (int i = 0; i < statics - 1; ++i) {
            auto* go = world.CreateObject("prop");
            go->transform()->setPosition({float(i % side) * step - 95, 0.5f, float(i / side) * step - 95});
            go->AddComponent<BoxCollider>()->size = {std::min(1.0f, step * 0.5f), 1, std::min(1.0f, step * 0.5f)};
        }
        // Balls rolling over the floor between the props, each on a grid cell of its own.
        const int bside = std::max(1, int(std::ceil(std::sqrt(double(bodies)))));
        const float bstep = 190.0f / float(bside);
        for (int i = 0; i < bodies; ++i) {
            auto* go = world.CreateObject("ball");
            go->transform()->setPosition(
                {float(i % bside) * bstep - 95 + bstep * 0.5f, 0.4f, float(i / bside) * bstep - 95 + bstep * 0.5f});
            go->AddComponent<SphereCollider>()->radius = 0.4f;
            balls.push_back(go->AddComponent<Rigidbody>());
            balls.back()->setVelocity({float(i % 5) - 2, 0, float(i % 3) - 1});
        }
        for (int i = 0; i < 50; ++i) {
            auto* go = world.CreateObject("zone");
            go->transform()->setPosition({float(i % 10) * 3 - 15, 1, float(i / 10) * 4 - 10});
            auto* c = go->AddComponent<BoxCollider>();
            c->size = {2, 2, 2};
            c->isTrigger = true;
        }
        world.RunFrames(settleFrames);
    }
    World world;
    std::vector<Rigidbody*> balls;
};

// A fixed step with the balls moving (measured in their first second, before any could rest).
void BM_FixedStep_MovingBodies(benchmark::State& state) {
    Town town(1000, int(state.range(0)), 2);
    PhysicsWorld* sim = town.world.GetSystem<PhysicsWorld>();
    int n = 0;
    for (auto _ : state) {
        // Keep every ball rolling: a push each step, as a game's movers do (turning now and
        // then, so none runs off the floor).
        const Vec3 v = (++n / 50) % 2 ? Vec3(1.5f, 0, 0.5f) : Vec3(-1.5f, 0, -0.5f);
        for (Rigidbody* rb : town.balls) rb->setVelocity(v);
        sim->OnFixedStep(0.02);
    }
    state.counters["bodies"] = double(sim->bodyCount());
    state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_FixedStep_MovingBodies)->Arg(100)->Arg(1000)->Arg(10000)->Unit(benchmark::kMicrosecond);

// A fixed step over static colliders with ten balls: the static geometry's share of a step.
void BM_FixedStep_StaticColliders(benchmark::State& state) {
    Town town(int(state.range(0)), 10, 2);
    PhysicsWorld* sim = town.world.GetSystem<PhysicsWorld>();
    // The first step builds the broadphase's pairs once; a game pays it at load, not per frame.
    sim->OnFixedStep(0.02);
    for (auto _ : state) sim->OnFixedStep(0.02);
    state.counters["colliders"] = double(sim->colliderCount());
    state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_FixedStep_StaticColliders)->Arg(1000)->Arg(10000)->Arg(100000)->Unit(benchmark::kMicrosecond);

void BM_FixedStep_1000Static_100Bodies_50Triggers(benchmark::State& state) {
    Town town;
    PhysicsWorld* sim = town.world.GetSystem<PhysicsWorld>();
    for (auto _ : state) sim->OnFixedStep(0.02);
    state.counters["colliders"] = double(sim->colliderCount());
    state.counters["bodies"] = double(sim->bodyCount());
}
BENCHMARK(BM_FixedStep_1000Static_100Bodies_50Triggers)->Unit(benchmark::kMicrosecond);

void BM_1000Raycasts(benchmark::State& state) {
    Town town(int(state.range(0)), 100);
    PhysicsWorld* sim = town.world.GetSystem<PhysicsWorld>();
    Random::InitState(7);
    std::vector<Ray> rays;
    for (int i = 0; i < 1000; ++i)
        rays.push_back(Ray{Vec3(Random::Range(-90.0f, 90.0f), 10, Random::Range(-90.0f, 90.0f)),
                           glm::normalize(Vec3(Random::Range(-1.0f, 1.0f), -1, Random::Range(-1.0f, 1.0f)))});
    int hits = 0;
    for (auto _ : state) {
        RaycastHit hit;
        for (const Ray& r : rays) hits += sim->Raycast(r, hit, 100);
        benchmark::DoNotOptimize(hits);
    }
    state.SetItemsProcessed(state.iterations() * 1000);
}
BENCHMARK(BM_1000Raycasts)->Arg(1000)->Arg(10000)->Arg(100000)->Unit(benchmark::kMicrosecond);

}  // namespace

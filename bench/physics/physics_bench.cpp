// Cost of one fixed step and of ray casts in a town-sized scene: 1000 static colliders,
// 100 moving bodies, 50 triggers.
#include <benchmark/benchmark.h>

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
    Town() {
        SetLogToStderr(false);
        auto* floor = world.CreateObject("floor");
        floor->transform()->setPosition({0, -0.5f, 0});
        floor->AddComponent<BoxCollider>()->size = {200, 1, 200};
        for (int i = 0; i < 999; ++i) {  // with the floor: 1000 static colliders
            auto* go = world.CreateObject("prop");
            go->transform()->setPosition({float(i % 32) * 6 - 93, 0.5f, float(i / 32) * 6 - 93});
            go->AddComponent<BoxCollider>();
        }
        for (int i = 0; i < 100; ++i) {
            auto* go = world.CreateObject("ball");
            go->transform()->setPosition({float(i % 10) * 3 - 15, 2 + float(i / 10), float(i % 7) * 3 - 10});
            go->AddComponent<SphereCollider>()->radius = 0.4f;
            go->AddComponent<Rigidbody>()->setVelocity({float(i % 5) - 2, 0, float(i % 3) - 1});
        }
        for (int i = 0; i < 50; ++i) {
            auto* go = world.CreateObject("zone");
            go->transform()->setPosition({float(i % 10) * 3 - 15, 1, float(i / 10) * 4 - 10});
            auto* c = go->AddComponent<BoxCollider>();
            c->size = {2, 2, 2};
            c->isTrigger = true;
        }
        world.RunFrames(30);
    }
    World world;
};

void BM_FixedStep_1000Static_100Bodies_50Triggers(benchmark::State& state) {
    Town town;
    PhysicsWorld* sim = town.world.GetSystem<PhysicsWorld>();
    for (auto _ : state) sim->OnFixedStep(0.02);
    state.counters["colliders"] = double(sim->colliderCount());
    state.counters["bodies"] = double(sim->bodyCount());
}
BENCHMARK(BM_FixedStep_1000Static_100Bodies_50Triggers)->Unit(benchmark::kMicrosecond);

void BM_1000Raycasts(benchmark::State& state) {
    Town town;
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
BENCHMARK(BM_1000Raycasts)->Unit(benchmark::kMicrosecond);

}  // namespace

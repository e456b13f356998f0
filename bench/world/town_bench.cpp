// The town's cost per frame, and the orbit camera's pull-in probes.
//
// BM_TownFrame: one frame (update, physics steps, crowd and animators; nothing drawn) of the
// built-in town (scene 3 on top of the house, scene 2) with its 30 townspeople (24 standing,
// 6 walking their loops) and 4 vehicles on their lanes, and the neighbour chasing a cat that
// runs round him on a circle. BM_TownFrameWithoutActors is the same frame with the
// townspeople, the traffic and the neighbour switched off: the difference is what they cost.
//
// BM_CameraProbes: the camera holder's pull-in against scenery for one rig update: with a wall
// behind the pivot (one ray), and with nothing near (the back ray and the twenty probe rays).
#include <benchmark/benchmark.h>

#include <cmath>

#include "engine/content/content_pack.h"
#include "engine/core/log.h"
#include "engine/core/scene_manager.h"
#include "engine/core/service_slot.h"
#include "engine/core/world.h"
#include "engine/device/device.h"
#include "engine/model/model_library.h"
#include "engine/physics/box_collider.h"
#include "engine/physics/character_controller.h"
#include "engine/physics/layer_mask.h"
#include "engine/prefs/memory_pref_store.h"
#include "engine/prefs/prefs.h"
#include "game/world/ai/npc_spawner.h"
#include "game/world/ai/patrol.h"
#include "game/world/camera/camera_collision.h"

namespace {

using namespace tabby;
using namespace tabby::game;

// The content pack, services and a world with the house and the town loaded, the crowd made,
// and the neighbour placed in his garden with the cat as his player.
struct Town {
    MemoryPrefStore prefs;
    ServiceSlot<PrefStore>::Scope installedPrefs{&prefs};
    ScopedFakeDevice device;
    ContentPack pack;
    ContentReport report;
    ScopedModelReader models{pack.FileReader()};
    World world;
    GameObject* cat = nullptr;
    Patrol* neighbour = nullptr;

    bool Load() {
        SetLogToStderr(false);
        device.fake.memoryMB = 4096;
        if (!pack.Open(TABBY_CONTENT_DIR, report)) return false;
        pack.LoadAssets(report);
        pack.RegisterScenes(world);
        if (!world.scenes().LoadSceneNow(2) || !world.scenes().LoadSceneNow(3, LoadSceneMode::Additive)) return false;
        cat = world.CreateObject("Player");
        cat->setTag("Player");
        cat->setLayer(8);
        cat->transform()->setPosition({40, 0.4f, -4});
        auto* cc = cat->AddComponent<CharacterController>();
        cc->radius = 0.3f;
        cc->height = 0.8f;
        GameObject* templ = pack.PrefabTemplate("prefabs/world/neighbour.json", world, report);
        if (!templ) return false;
        GameObject* n = world.Instantiate(templ, Vec3(36, 0, -4), QuatIdentity());
        neighbour = n->GetComponent<Patrol>();
        neighbour->player = Ref<Transform>(cat->transform());
        neighbour->StartChaseDistance = 10;
        neighbour->LoseDistance = 20;
        world.RunFrames(120);  // the mesh bakes, the crowd fills its spots one a frame
        return report.ok() && neighbour && neighbour->AIState == Patrol::State::Chase;
    }
    // The cat runs round the neighbour's garden, 6 m from its middle, so the chase goes on.
    void MoveCat(int frame) {
        const float a = float(frame) * 0.02f;
        cat->transform()->setPosition({36 + 6 * std::cos(a), 0.4f, -8 + 6 * std::sin(a)});
    }
    int Townspeople() const {
        int n = 0;
        if (auto* s = world.FindObjectOfType<npc_spawner>()) n = s->transform()->childCount() - 24;
        return n;
    }
};

void TownFrame(benchmark::State& state, bool actors) {
    Town town;
    if (!town.Load()) {
        SetLogToStderr(true);
        LogError(town.report.ToString());
        state.SkipWithError("the town did not load, or the neighbour is not chasing");
        return;
    }
    if (!actors)
        for (const char* root : {"Townsfolk", "Traffic"})
            if (GameObject* go = town.world.Find(root)) go->SetActive(false);
    if (!actors) town.neighbour->gameObject()->SetActive(false);
    int frame = 0;
    for (auto _ : state) {
        town.MoveCat(++frame);
        town.world.Step(1.0 / 60.0);
    }
    state.counters["townspeople"] = actors ? town.Townspeople() : 0;
    state.counters["chasing"] = actors && Patrol::isChasing ? 1 : 0;
}

void BM_TownFrame(benchmark::State& state) { TownFrame(state, true); }
void BM_TownFrameWithoutActors(benchmark::State& state) { TownFrame(state, false); }
BENCHMARK(BM_TownFrame)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_TownFrameWithoutActors)->Unit(benchmark::kMicrosecond);

void BM_CameraProbes(benchmark::State& state) {
    SetLogToStderr(false);
    World world;
    auto* floor = world.CreateObject("Floor");
    floor->transform()->setPosition({0, -0.5f, 0});
    floor->AddComponent<BoxCollider>()->size = {60, 1, 60};
    for (int i = 0; i < 40; ++i) {  // scenery around, none of it near the camera's line
        auto* go = world.CreateObject("House");
        go->transform()->setPosition({float(i % 8) * 7 - 25, 2, float(i / 8) * 7 + 6});
        go->AddComponent<BoxCollider>()->size = {4, 4, 4};
    }
    const bool wall = state.range(0) != 0;
    if (wall) {
        auto* w = world.CreateObject("Wall");
        w->transform()->setPosition({0, 2, -3});
        w->AddComponent<BoxCollider>()->size = {10, 4, 0.2f};
    }
    world.RunFrames(1);
    CameraProbeFrame f{{0, 2.6f, 0}, glm::normalize(Vec3(0, 0.17f, -1)), {1, 0, 0}, {0, 1, 0}};
    float z = 0;
    for (auto _ : state) {
        z = CameraCollisionZ(f, -4.6f, LayerMask::kDefaultRaycastLayers);
        benchmark::DoNotOptimize(z);
    }
    state.counters["z"] = z;
}
BENCHMARK(BM_CameraProbes)->Arg(1)->Arg(0)->ArgName("wall");

}  // namespace

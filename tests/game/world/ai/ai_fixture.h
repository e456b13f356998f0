// A small world for the actor tests: a floor with a navigation mesh, a memory preference store,
// a fake device, and captured log lines. Objects are made in code; frames run on the virtual
// clock at 50 frames a second, so every frame holds exactly one physics step.
#pragma once
#include <gtest/gtest.h>

#include "engine/anim/animator.h"
#include "engine/core/log.h"
#include "engine/core/service_slot.h"
#include "engine/core/world.h"
#include "engine/device/device.h"
#include "engine/nav/nav_mesh_surface.h"
#include "engine/physics/box_collider.h"
#include "engine/physics/character_controller.h"
#include "engine/physics/rigidbody.h"
#include "engine/prefs/memory_pref_store.h"
#include "engine/prefs/prefs.h"

namespace tabby::game::testing {

class ActorTest : public ::testing::Test {
protected:
    static constexpr double kFrame = 0.02;

    ActorTest() { SetLogToStderr(false); }
    ~ActorTest() override { SetLogToStderr(true); }

    GameObject* Floor(Vec3 size = {80, 1, 80}) {
        auto* go = world.CreateObject("floor");
        go->transform()->setPosition({0, -0.5f, 0});
        go->AddComponent<BoxCollider>()->size = size;
        world.CreateObject("surface")->AddComponent<NavMeshSurface>();
        return go;
    }
    GameObject* Object(const char* name, Vec3 pos, const char* tag = "Untagged") {
        auto* go = world.CreateObject(name);
        go->transform()->setPosition(pos);
        go->setTag(tag);
        return go;
    }
    // The player: a small capsule moved by code, tagged "Player".
    GameObject* Player(Vec3 pos) {
        auto* go = Object("Player", pos, "Player");
        auto* cc = go->AddComponent<CharacterController>();
        cc->radius = 0.3f;
        cc->height = 0.8f;
        return go;
    }
    // A trigger box with a kinematic body, so its contacts with static triggers report.
    static void TriggerBody(GameObject* go, Vec3 size) {
        auto* box = go->AddComponent<BoxCollider>();
        box->isTrigger = true;
        box->size = size;
        auto* rb = go->AddComponent<Rigidbody>();
        rb->isKinematic = true;
        rb->useGravity = false;
    }
    void Frames(int n) { world.RunFrames(n, kFrame); }
    void Seconds(double s) { world.RunSeconds(s, 1 / kFrame); }

    MemoryPrefStore prefs;
    ServiceSlot<PrefStore>::Scope installedPrefs{&prefs};
    ScopedFakeDevice device;
    LogCapture log;
    World world;
};

}  // namespace tabby::game::testing

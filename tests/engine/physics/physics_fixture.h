// Small helpers for physics tests: a world with no gravity unless asked, and object makers.
#pragma once
#include <gtest/gtest.h>

#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/world.h"
#include "engine/physics/box_collider.h"
#include "engine/physics/physics.h"
#include "engine/physics/rigidbody.h"
#include "engine/physics/sphere_collider.h"

namespace tabby::test {

// Gives each physics test a fresh world and two makers that are used together: Box creates an
// object with a collider alone, which stays static, and Body then adds a Rigidbody to make it
// move. Logging to stderr is off while a test runs.
class PhysicsTest : public ::testing::Test {
protected:
    void SetUp() override { SetLogToStderr(false); }
    void TearDown() override { SetLogToStderr(true); }

    GameObject* Box(const std::string& name, Vec3 pos, Vec3 size = Vec3(1), bool trigger = false) {
        auto* go = world.CreateObject(name);
        go->transform()->setPosition(pos);
        auto* c = go->AddComponent<BoxCollider>();
        c->size = size;
        c->isTrigger = trigger;
        return go;
    }
    Rigidbody* Body(GameObject* go, bool gravity = false) {
        auto* rb = go->AddComponent<Rigidbody>();
        // Gravity is set explicitly on each body, so tests that want a fall must ask for it.
        rb->useGravity = gravity;
        return rb;
    }

    World world;
};

}  // namespace tabby::test

// Rigid bodies and joints: gravity, kinematic switch, forces in own axes, fixed joints.
#include "engine/physics/fixed_joint.h"
#include "physics_fixture.h"

namespace tabby::test {

// Exercises rigid bodies and fixed joints by letting simulated time pass and comparing where
// bodies end up with simple hand calculations. Colliders come from Box and stay static until Body
// gives them a Rigidbody, with gravity only on request. Most limits are loose enough for the
// solver's small errors, while bodies that must not move at all are compared exactly.
TEST_F(PhysicsTest, DynamicBodyFallsAndLandsOnStaticFloor) {
    Box("floor", {0, -0.5f, 0}, {10, 1, 10});
    auto* crate = Box("crate", {0, 3, 0});
    Body(crate, true);
    world.RunSeconds(2);
    // The floor's top is at y = 0, so a 1 m crate rests with its centre at 0.5.
    EXPECT_NEAR(crate->transform()->position().y, 0.5f, 0.05f);
}

// More resting contacts than the collision pools hold up front: the rest come from the heap
// and every crate still lands.
TEST_F(PhysicsTest, CratesBeyondThePooledContactsAllLand) {
    Box("floor", {0, -0.5f, 0}, {60, 1, 60});
    std::vector<GameObject*> crates;
    for (int i = 0; i < 600; ++i) {
        // A grid of 25 by 24 crates with 2 m spacing: 1 m crates never touch each other, and x
        // from -24 to 24 and z from -24 to 22 stay on the 60 m floor.
        crates.push_back(Box("crate", {float(i % 25) * 2 - 24, 1.5f, float(i / 25) * 2 - 24}));
        Body(crates.back(), true);
    }
    world.RunSeconds(2);
    int landed = 0;
    for (auto* c : crates) landed += std::abs(c->transform()->position().y - 0.5f) < 0.05f;
    EXPECT_EQ(landed, 600);
}

TEST_F(PhysicsTest, KinematicBodyIgnoresGravityAndImpulsesUntilSwitchedOff) {
    auto* go = Box("lid", {0, 5, 0});
    auto* rb = Body(go, true);
    rb->isKinematic = true;
    world.RunFrames(2);
    rb->AddForce({0, 0, 50}, ForceMode::Impulse);
    rb->AddForce({0, 0, 50}, ForceMode::VelocityChange);
    world.RunSeconds(1);
    EXPECT_EQ(go->transform()->position(), Vec3(0, 5, 0));
    EXPECT_EQ(rb->velocity(), Vec3(0));

    rb->isKinematic = false;
    world.RunSeconds(0.5);
    // Falling from 5 for half a second loses about 1.2 m, which ends near 3.8.
    EXPECT_LT(go->transform()->position().y, 4.0f);
}

TEST_F(PhysicsTest, RelativeImpulseAlongOwnBackwardAxisMovesThatWay) {
    auto* go = Box("ball", {0, 0, 0});
    auto* rb = Body(go);
    go->transform()->setEulerAngles({0, 90, 0});  // forward is now +X, backward -X
    world.RunFrames(1);
    rb->AddRelativeForce(Vec3(0, 0, -1) * 2.0f, ForceMode::Impulse);
    world.RunSeconds(0.5);
    Vec3 p = go->transform()->position();
    // At 2 m/s for half a second the body travels about 1 m towards -X; the limit leaves some
    // slack.
    EXPECT_LT(p.x, -0.8f);
    EXPECT_NEAR(p.z, 0, 0.01f);
    EXPECT_NEAR(rb->velocity().x, -2.0f, 0.01f);  // impulse / mass (1)
}

TEST_F(PhysicsTest, ForceModesScaleByMassOrNot) {
    // With force 10 and mass 2, Impulse gives 10 / 2 = 5 and VelocityChange gives 10. Over one
    // step Force gives 10 / 2 x 0.02 = 0.1 and Acceleration 10 x 0.02 = 0.2.
    struct Case {
        ForceMode mode;
        float expectedSpeed;
    };
    // mass 2; one fixed step of 0.02 s for the continuous modes.
    for (Case c : {Case{ForceMode::Impulse, 5}, Case{ForceMode::VelocityChange, 10}, Case{ForceMode::Force, 0.1f},
                   Case{ForceMode::Acceleration, 0.2f}}) {
        World w;
        auto* go = w.CreateObject("b");
        go->AddComponent<SphereCollider>();
        auto* rb = go->AddComponent<Rigidbody>();
        rb->useGravity = false;
        rb->mass = 2;
        w.RunFrames(1);
        rb->AddForce({10, 0, 0}, c.mode);
        // The step is called directly so that exactly one is made; the continuous modes would add
        // up over several.
        w.GetSystem<PhysicsWorld>()->OnFixedStep(0.02);
        EXPECT_NEAR(rb->velocity().x, c.expectedSpeed, 1e-3f) << int(c.mode);
    }
}

TEST_F(PhysicsTest, FixedJointKeepsTwoBodiesTogetherWithoutColliding) {
    auto* a = Box("a", {0, 5, 0});
    auto* b = Box("b", {0.9f, 5, 0});  // overlapping: joined bodies must not push apart
    Body(a, true);
    auto* rbB = Body(b, false);
    auto* j = a->AddComponent<FixedJoint>();
    j->connectedBody = rbB;
    j->SetAnchorWorld({0.45f, 5, 0});
    world.RunFrames(2);
    EXPECT_TRUE(j->isFormed());
    // Only b is pushed and only a has gravity, so each body can show the other's motion only
    // through the joint.
    rbB->AddForce({0, 0, 3}, ForceMode::Impulse);
    world.RunSeconds(1);
    Vec3 d = b->transform()->position() - a->transform()->position();
    EXPECT_NEAR(glm::length(d), 0.9f, 0.05f);
    EXPECT_LT(a->transform()->position().y, 4.0f);  // the pair fell with a's gravity
    EXPECT_GT(a->transform()->position().z, 0.3f);  // and a was dragged along by b's impulse
}

TEST_F(PhysicsTest, JointToADestroyedBodyIsReportedAndTheBodyGoesOn) {
    LogCapture log;
    auto* a = Box("a", {0, 5, 0});
    Body(a, true);
    auto* anchorObj = Box("hook", {0, 6, 0});
    auto* hook = Body(anchorObj);
    // A kinematic hook does not fall, so it can carry the crate through the joint until it is
    // destroyed.
    hook->isKinematic = true;
    auto* j = a->AddComponent<FixedJoint>();
    j->connectedBody = hook;
    world.RunSeconds(0.5);
    EXPECT_NEAR(a->transform()->position().y, 5, 0.05f);
    world.Destroy(anchorObj);
    world.RunSeconds(1);
    EXPECT_TRUE(log.contains(LogLevel::Error, "hook"));
    // Losing the connected body must dissolve the joint, after which gravity takes the crate down
    // again.
    EXPECT_FALSE(j->isFormed());
    EXPECT_LT(a->transform()->position().y, 3);
}

}  // namespace tabby::test

// Bad input is reported with an error line and the simulation goes on.
#include "engine/physics/capsule_collider.h"
#include "engine/physics/character_controller.h"
#include "physics_fixture.h"

namespace tabby::test {

// Feeds unusable sizes, vectors and masses to the physics components and checks two things each
// time: an error line is logged, and the world keeps running with sensible state. Sizes are judged
// by whether a downward ray finds the collider, refused vectors by position and velocity staying
// as they were. Each test creates its LogCapture before the bad value goes in, so that the report
// is caught.
TEST_F(PhysicsTest, BadSizesAreReportedAndRepairedOrLeftOut) {
    LogCapture log;
    auto* flat = Box("flat", {0, 0, 0}, {4, 0, 4});       // zero thickness: kept as a sliver
    auto* neg = Box("negative", {10, 0, 0}, {-1, 1, 1});  // negative: its magnitude
    auto* ball = world.CreateObject("ball");
    ball->AddComponent<SphereCollider>()->radius = -2;
    world.RunFrames(2);
    EXPECT_TRUE(log.contains(LogLevel::Error, "flat"));
    EXPECT_TRUE(log.contains(LogLevel::Error, "negative"));
    EXPECT_TRUE(log.contains(LogLevel::Error, "ball"));
    EXPECT_TRUE(Physics::Raycast(Vec3(0, 5, 0), Vec3(0, -1, 0)));
    EXPECT_TRUE(Physics::Raycast(Vec3(10, 5, 0), Vec3(0, -1, 0)));
    (void)flat;
    (void)neg;

    log.clear();
    auto* nanBox = Box("nan", {20, 0, 0});
    nanBox->GetComponent<BoxCollider>()->size = {std::nanf(""), 1, 1};
    world.RunFrames(2);
    EXPECT_TRUE(log.contains(LogLevel::Error, "nan"));
    EXPECT_FALSE(Physics::Raycast(Vec3(20, 5, 0), Vec3(0, -1, 0)));
    // Only the field changes; later frames must notice it and put the collider back without any
    // further call.
    nanBox->GetComponent<BoxCollider>()->size = {1, 1, 1};  // mended: back in
    world.RunFrames(2);
    EXPECT_TRUE(Physics::Raycast(Vec3(20, 5, 0), Vec3(0, -1, 0)));
}

TEST_F(PhysicsTest, NonFiniteVectorsAreRefused) {
    LogCapture log;
    auto* go = Box("b", {0, 0, 0});
    auto* rb = Body(go);
    auto* walker = world.CreateObject("walker");
    walker->transform()->setPosition({5, 0, 0});
    auto* cc = walker->AddComponent<CharacterController>();
    world.RunFrames(1);
    const float nan = std::nanf("");
    go->transform()->setPosition({nan, 0, 0});
    rb->AddForce({nan, 0, 0}, ForceMode::Impulse);
    rb->setVelocity({0, nan, 0});
    cc->Move({nan, 0, 0});
    EXPECT_FALSE(Physics::Raycast(Vec3(nan), Vec3(0, 0, 1)));
    EXPECT_FALSE(Physics::Raycast(Vec3(0), Vec3(0)));
    world.RunSeconds(0.5);
    // setPosition, AddForce, setVelocity and Move each owe one report, which makes four. The count
    // is a lower bound, so a report from the ray cast is allowed too.
    EXPECT_GE(log.count("not a finite"), 4);
    EXPECT_EQ(go->transform()->position(), Vec3(0));
    EXPECT_EQ(rb->velocity(), Vec3(0));
    EXPECT_EQ(walker->transform()->position(), Vec3(5, 0, 0));
}

TEST_F(PhysicsTest, BadMassIsReportedAndTheBodyStillMoves) {
    LogCapture log;
    auto* go = Box("b", {0, 10, 0});
    auto* rb = Body(go, true);
    rb->mass = 0;
    world.RunSeconds(0.5);
    EXPECT_TRUE(log.contains(LogLevel::Error, "mass"));
    // Half a second of free fall at earth gravity is about 1.2 m, so the body should be near 8.8.
    EXPECT_LT(go->transform()->position().y, 9.5f);
}

}  // namespace tabby::test

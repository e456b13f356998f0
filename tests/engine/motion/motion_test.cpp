// Movers, tracks and carts, camera noise: a cart rides a looped track and turns with it, starts
// at the nearest point, picks up again after being disabled; an open track holds the cart at
// its end; a cart without a track says so once; the steady mover stops when disabled.
#include <gtest/gtest.h>

#include "engine/core/log.h"
#include "engine/core/world.h"
#include "engine/motion/auto_move_and_rotate.h"
#include "engine/motion/camera_noise.h"
#include "engine/motion/dolly_cart.h"
#include "engine/motion/dolly_path.h"

namespace tabby::test {
namespace {

class MotionTest : public ::testing::Test {
protected:
    MotionTest() { SetLogToStderr(false); }
    ~MotionTest() override { SetLogToStderr(true); }
    // A 10 x 10 square loop whose object sits at (100, 0, 0).
    DollyPath* Square() {
        auto* go = world.CreateObject("Loop");
        go->transform()->setPosition({100, 0, 0});
        auto* p = go->AddComponent<DollyPath>();
        p->points = {{0, 0, 0}, {10, 0, 0}, {10, 0, 10}, {0, 0, 10}};
        p->looped = true;
        return p;
    }
    LogCapture log;
    World world;
};

TEST_F(MotionTest, ATrackMeasuresAndPlacesInWorldSpace) {
    DollyPath* p = Square();
    EXPECT_FLOAT_EQ(p->Length(), 40);
    EXPECT_EQ(p->PointAt(15), Vec3(110, 0, 5));
    EXPECT_EQ(p->PointAt(-5), Vec3(100, 0, 5)) << "looped: wraps backwards";
    EXPECT_EQ(p->TangentAt(15), Vec3(0, 0, 1));
    EXPECT_NEAR(p->ClosestDistance({104, 3, -2}), 4, 1e-4f);
    p->gameObject()->transform()->setPosition({0, 0, 0});
    EXPECT_EQ(p->PointAt(15), Vec3(10, 0, 5)) << "follows its object";
    p->looped = false;
    EXPECT_FLOAT_EQ(p->Length(), 30);
    EXPECT_EQ(p->PointAt(99), Vec3(0, 0, 10)) << "open: held at the end";
}

TEST_F(MotionTest, ACartRidesTheLoopFacingTheWayItGoes) {
    DollyPath* p = Square();
    auto* car = world.CreateObject("Car");
    car->transform()->setPosition({111, 0, 4});
    auto* cart = car->AddComponent<DollyCart>();
    cart->path = Ref<DollyPath>(p);
    cart->speed = 4;
    cart->startAtNearest = true;
    world.RunFrames(1, 0.25);  // Start puts it on the track; the frame moves it 1 m
    EXPECT_NEAR(cart->position, 15, 1e-3f);
    EXPECT_NEAR(glm::distance(car->transform()->position(), Vec3(110, 0, 5)), 0, 1e-3f);
    EXPECT_NEAR(car->transform()->eulerAngles().y, 0, 1e-3f);
    world.RunSeconds(2, 4);  // 8 m on: round the corner
    EXPECT_NEAR(glm::distance(car->transform()->position(), Vec3(107, 0, 10)), 0, 1e-3f);
    EXPECT_NEAR(car->transform()->eulerAngles().y, 270, 1e-3f);
    world.RunSeconds(5, 4);
    EXPECT_LT(cart->position, 40) << "wrapped";

    // Disabled, it leaves the car alone; enabled, it goes on from the nearest track point.
    cart->setEnabled(false);
    car->transform()->setPosition({100, 0, 3});
    world.RunSeconds(1, 4);
    EXPECT_EQ(car->transform()->position(), Vec3(100, 0, 3));
    cart->setEnabled(true);
    EXPECT_NEAR(cart->position, 37, 1e-3f);
}

TEST_F(MotionTest, ACartWithoutATrackStaysAndSaysSoOnce) {
    auto* car = world.CreateObject("Car");
    car->transform()->setPosition({1, 2, 3});
    car->AddComponent<DollyCart>();
    world.RunFrames(30);
    EXPECT_EQ(car->transform()->position(), Vec3(1, 2, 3));
    EXPECT_EQ(log.count("has no path"), 1);
}

TEST_F(MotionTest, TheSteadyMoverStopsWhereItIsWhenDisabled) {
    auto* wheel = world.CreateObject("Wheel");
    auto* m = wheel->AddComponent<AutoMoveAndRotate>();
    m->moveUnitsPerSecond = {0, 0, 2};
    m->moveInSelfSpace = false;  // a wheel rolling along world z while it spins
    m->rotateDegreesPerSecond = {90, 0, 0};
    world.RunSeconds(0.5, 100);
    EXPECT_NEAR(wheel->transform()->position().z, 1, 1e-3f);
    EXPECT_NEAR(wheel->transform()->localEulerAngles().x, 45, 0.01f);
    m->setEnabled(false);
    world.RunSeconds(0.5, 100);
    EXPECT_NEAR(wheel->transform()->position().z, 1, 1e-3f);
}

TEST_F(MotionTest, CameraNoiseWobblesWithinItsAmplitudeAndRestsAtZero) {
    auto* cam = world.CreateObject("Camera");
    cam->transform()->setLocalPosition({0, 1, -4});
    auto* n = cam->AddComponent<CameraNoise>();
    n->amplitudeGain = 0.2f;
    float largest = 0;
    for (int i = 0; i < 120; ++i) {
        world.RunFrames(1);
        largest = std::max(largest, glm::distance(cam->transform()->localPosition(), Vec3(0, 1, -4)));
    }
    EXPECT_GT(largest, 0.05f);
    EXPECT_LE(largest, 0.2f * 1.74f);
    n->amplitudeGain = 0;
    world.RunFrames(1);
    EXPECT_EQ(cam->transform()->localPosition(), Vec3(0, 1, -4));
}

}  // namespace
}  // namespace tabby::test

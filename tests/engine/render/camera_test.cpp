// Cameras project world points to the screen and back through Screen's size.
#include "engine/render/camera.h"

#include <gtest/gtest.h>

#include <cmath>

#include "engine/core/world.h"
#include "engine/render/screen.h"

namespace tabby::test {
namespace {

class Cameras : public ::testing::Test {
protected:
    void SetUp() override { Screen::SetResolution(1000, 500, true); }
    void TearDown() override { Screen::Reset(); }
    Camera* MakeCamera(const std::string& tag = "MainCamera") {
        auto* go = w.CreateObject("cam");
        go->setTag(tag);
        return go->AddComponent<Camera>();
    }
    World w;
};

void ExpectNear(Vec3 a, Vec3 b) {
    EXPECT_NEAR(a.x, b.x, 1e-3);
    EXPECT_NEAR(a.y, b.y, 1e-3);
    EXPECT_NEAR(a.z, b.z, 1e-3);
}

TEST_F(Cameras, WorldToScreenOfKnownPoints) {
    auto* cam = MakeCamera();
    cam->fieldOfView = 90;  // at distance 10 the view is 20 high and 40 wide (aspect 2)
    cam->transform()->setPosition({1, 2, 3});
    struct Case {
        Vec3 world;
        Vec3 screen;
    };
    const Case cases[] = {
        {{1, 2, 13}, {500, 250, 10}},   // straight ahead: the centre
        {{1, 12, 13}, {500, 500, 10}},  // top edge
        {{-19, -8, 13}, {0, 0, 10}},    // lower-left corner
        {{11, 2, 23}, {625, 250, 20}},  // a quarter of the half width at distance 20
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.world.x << "," << c.world.y << "," << c.world.z);
        ExpectNear(cam->WorldToScreenPoint(c.world), c.screen);
        ExpectNear(cam->ScreenToWorldPoint(c.screen), c.world);
    }
    // Turned to look along +X, a point ahead on X is in the centre.
    cam->transform()->setEulerAngles({0, 90, 0});
    ExpectNear(cam->WorldToScreenPoint({11, 2, 3}), {500, 250, 10});
    EXPECT_LT(cam->WorldToScreenPoint({-9, 2, 3}).z, 0);  // behind
}

TEST_F(Cameras, RaysThroughScreenPointsStartOnTheNearPlane) {
    auto* cam = MakeCamera();
    cam->fieldOfView = 90;
    cam->nearClipPlane = 0.5f;
    Ray centre = cam->ScreenPointToRay({500, 250, 0});
    ExpectNear(centre.origin, {0, 0, 0.5f});
    ExpectNear(centre.direction, {0, 0, 1});
    Ray corner = cam->ScreenPointToRay({1000, 500, 0});
    ExpectNear(corner.direction, glm::normalize(Vec3(2, 1, 1)));
    // The ray passes through the point the screen point shows.
    Vec3 p = cam->ScreenToWorldPoint({1000, 500, 10});
    Vec3 along = corner.origin + corner.direction * glm::length(p - corner.origin);
    ExpectNear(along, p);

    cam->orthographic = true;
    cam->orthographicSize = 5;
    Ray ortho = cam->ScreenPointToRay({1000, 500, 0});
    ExpectNear(ortho.origin, {10, 5, 0.5f});
    ExpectNear(ortho.direction, {0, 0, 1});
    ExpectNear(cam->ViewportToWorldPoint({0, 0, 3}), {-10, -5, 3});
}

TEST_F(Cameras, MainIsTheEnabledCameraTaggedMainCamera) {
    EXPECT_EQ(Camera::main(), nullptr);
    auto* other = MakeCamera("Untagged");
    EXPECT_EQ(Camera::main(), nullptr);
    auto* first = MakeCamera();
    auto* second = MakeCamera();
    EXPECT_EQ(Camera::main(), first);
    first->setEnabled(false);
    EXPECT_EQ(Camera::main(), second);
    second->gameObject()->SetActive(false);
    EXPECT_EQ(Camera::main(), nullptr);
    other->gameObject()->setTag("MainCamera");
    EXPECT_EQ(Camera::main(), other);
    w.Destroy(other->gameObject());
    EXPECT_EQ(Camera::main(), nullptr);  // destroyed this frame: no longer the main camera
}

TEST_F(Cameras, CullingMaskSelectsLayers) {
    auto* cam = MakeCamera();
    EXPECT_TRUE(cam->DrawsLayer(0) && cam->DrawsLayer(31));
    cam->cullingMask = (1 << 3) | (1 << 5);
    EXPECT_TRUE(cam->DrawsLayer(3));
    EXPECT_FALSE(cam->DrawsLayer(4));
    EXPECT_FALSE(cam->DrawsLayer(40));
}

}  // namespace
}  // namespace tabby::test

// Third-person movement relative to the camera, and picking world objects with the pointer.
#include "engine/input/input_system.h"
#include "engine/physics/character_controller.h"
#include "engine/physics/third_person_controller.h"
#include "engine/physics/world_picker.h"
#include "engine/render/camera.h"
#include "physics_fixture.h"

namespace tabby::test {

// Checks two paths from input to result in a running World: stick input to player movement, and a
// screen point to the object under it. SetUp gives both tests one scene, with the camera at x =
// -10 looking along +X towards the player at x = 0. Movement is measured as a change of position
// across simulated time, so frames have to run between setting the stick and checking.
class PlayerTest : public PhysicsTest {
protected:
    void SetUp() override {
        PhysicsTest::SetUp();
        // Centre y -0.5 and height 1 put the floor's top at y = 0.
        Box("floor", {0, -0.5f, 0}, {100, 1, 100});
        auto* camObj = world.CreateObject("camera");
        camObj->setTag("MainCamera");
        camObj->transform()->setPosition({-10, 3, 0});
        camObj->transform()->setEulerAngles({0, 90, 0});  // looking along +X
        cam = camObj->AddComponent<Camera>();
        player = world.CreateObject("cat");
        player->transform()->setPosition({0, 1.05f, 0});
        tpc = player->AddComponent<ThirdPersonController>();
    }
    Camera* cam;
    GameObject* player;
    ThirdPersonController* tpc;
};

TEST_F(PlayerTest, StickForwardWalksWhereTheCameraLooksAtTheMultipliedSpeed) {
    // SetUp adds only ThirdPersonController, so the tag and the CharacterController must already
    // be there before the first frame.
    EXPECT_EQ(player->tag(), "Player");
    ASSERT_NE(player->GetComponent<CharacterController>(), nullptr);
    tpc->MoveSpeedMultiplier = 1.8f;
    world.RunFrames(10);  // settle on the floor
    Vec3 start = player->transform()->position();
    world.GetSystem<InputSystem>()->SetStick({0, 1});
    world.RunSeconds(1);
    Vec3 moved = player->transform()->position() - start;
    // One second at full stick covers moveSpeed * 1.8 units, along +X because the camera looks
    // that way.
    EXPECT_NEAR(moved.x, tpc->moveSpeed * 1.8f, 0.15f);
    EXPECT_NEAR(moved.z, 0, 0.05f);
    EXPECT_NEAR(player->transform()->position().y, 1.0f, 0.05f);
    EXPECT_TRUE(player->GetComponent<CharacterController>()->isGrounded());
    EXPECT_NEAR(player->transform()->forward().x, 1, 0.01f);  // turned to face the walk

    world.GetSystem<InputSystem>()->SetStick({-1, 0});  // left of the camera's view is +Z
    Vec3 before = player->transform()->position();
    world.RunSeconds(0.5);
    EXPECT_GT(player->transform()->position().z - before.z, 1.5f);
}

TEST_F(PlayerTest, PickerReturnsTheObjectUnderTheScreenPoint) {
    auto* crate = Box("crate", {0, 3, 0});
    world.RunFrames(1);
    Vec3 sp = cam->WorldToScreenPoint(crate->transform()->position());
    EXPECT_EQ(PickWorldObject(Vec2(sp.x, sp.y)), crate);
    crate->setLayer(kIgnoreRaycastLayer);
    // The crate must not be picked on this layer; what is found instead, if anything, does not
    // matter.
    EXPECT_NE(PickWorldObject(Vec2(sp.x, sp.y)), crate);
    crate->setLayer(0);
    EXPECT_EQ(world.GetSystem<InputSystem>()->PickAt(Vec2(sp.x, sp.y)), crate);
}

}  // namespace tabby::test

// CameraManagerAnim: the built default state, state changes, look input and its tilt limits,
// smooth follow, the pull-in against a wall and by the probes, the field of view, following a
// newly active player, bad states; the two shakes and the camera brain holder.
#include "engine/render/camera.h"

#include <gtest/gtest.h>

#include "engine/core/log.h"
#include "engine/core/world.h"
#include "engine/input/input_system.h"
#include "engine/motion/camera_noise.h"
#include "engine/physics/box_collider.h"
#include "game/world/camera/camera_manager.h"
#include "game/world/camera/camera_manager_anim.h"
#include "game/world/camera/camera_shake.h"
#include "game/world/camera/virtual_camera_shake.h"

namespace tabby::game::testing {
namespace {

// Builds the rig as a chain of root, pivot, holder and camera, then checks how states, input and
// scenery move its parts. The root carries position and yaw, the pivot the tilt, and the holder's
// local z the distance, which is negative because it lies behind the pivot. Tests set states and
// options before the first frame, when the rig looks up its player and camera by tag. Holder
// distance and field of view ease towards their goals, so those checks come after Settle(). The
// shakes and the brain holder are tested last, in worlds of their own.
class RigTest : public ::testing::Test {
protected:
    RigTest() {
        SetLogToStderr(false);
        // The static reference outlives a test's world, so it is emptied before a new rig is made.
        CameraManagerAnim::singelton.reset();
        player = world.CreateObject("Player");
        player->setTag("Player");
        rigObject = world.CreateObject("Camera Rig");
        pivotObject = world.CreateObject("Pivot", rigObject->transform());
        holder = world.CreateObject("Holder", pivotObject->transform());
        holder->transform()->setLocalPosition({0, 0, -6});
        auto* camObject = world.CreateObject("Main Camera", holder->transform());
        camObject->setTag("MainCamera");
        cam = camObject->AddComponent<Camera>();
        cam->fieldOfView = 60;
        rig = rigObject->AddComponent<CameraManagerAnim>();
        // Without smoothing of the look input, tests can expect exact angles one frame after an
        // axis is injected.
        rig->turnSmooth = 0;
    }
    // The switch is global, so it has to be set back for the tests that run after this one.
    ~RigTest() override { SetLogToStderr(true); }

    // A state that keeps the pivot level (no tilt), `z` behind it.
    static CameraState1 Level(const char* id, float z, float fov = 60) {
        CameraState1 s;
        s.id = id;
        s.cameraZ = z;
        s.cameraFov = fov;
        return s;
    }
    GameObject* Box(Vec3 pos, Vec3 size) {
        auto* go = world.CreateObject("Scenery");
        go->transform()->setPosition(pos);
        go->AddComponent<BoxCollider>()->size = size;
        return go;
    }
    float HolderZ() const { return holder->transform()->localPosition().z; }
    // Four seconds are enough for the eased distance and field of view to come within the
    // tolerances used here.
    void Settle() { world.RunSeconds(4); }

    // Declared before the world and so destroyed after it, which means that the capture is still
    // there for anything logged while the world is torn down.
    LogCapture log;
    World world;
    GameObject* player = nullptr;
    GameObject* rigObject = nullptr;
    GameObject* pivotObject = nullptr;
    GameObject* holder = nullptr;
    Camera* cam = nullptr;
    CameraManagerAnim* rig = nullptr;
};

TEST_F(RigTest, TheBuiltDefaultStateRunsTheRigWithTiltFiveToSixty) {
    rig->addDefualtAsNormal = true;
    rig->isSmoothFollow = false;
    world.RunFrames(1);
    EXPECT_EQ(CameraManagerAnim::singelton.get(), rig);
    EXPECT_EQ(rig->target.get(), player->transform());
    EXPECT_EQ(rig->cameraTrans.get(), holder->transform());
    EXPECT_EQ(rig->pivot.get(), pivotObject->transform());
    EXPECT_EQ(rig->activeStateID, "Normal");
    ASSERT_EQ(rig->cameraStates.size(), 1u);
    EXPECT_EQ(rig->defualtState.id, "defualt");
    // Both numbers equal what the fixture gave the holder and the camera.
    EXPECT_FLOAT_EQ(rig->activeState.cameraZ, -6);
    EXPECT_FLOAT_EQ(rig->activeState.cameraFov, 60);
    EXPECT_TRUE(rig->isController);

    auto* in = world.GetSystem<InputSystem>();
    // The axis works against the tilt: pushing it down to -100 raises the tilt to its upper limit
    // of 60, and +100 lowers it to 5. Both pushes are far larger than the range, so the limits
    // themselves are tested.
    for (float look : {-100.0f, 100.0f}) {
        in->InjectAxis("Mouse Y", look);
        world.RunFrames(1);
        EXPECT_FLOAT_EQ(rig->tiltAngle, look < 0 ? 60 : 5) << look;
    }
    Settle();
    EXPECT_NEAR(HolderZ(), -6, 1e-3f);
    EXPECT_NEAR(cam->fieldOfView, 60, 1e-3f);
}

TEST_F(RigTest, ChangeStateIgnoresTheActiveIdAndUnknownIds) {
    rig->cameraStates = {Level("Normal", -6), Level("Far", -9)};
    world.RunFrames(1);
    EXPECT_EQ(rig->activeStateID, "Normal");
    rig->ChangeState("Far");
    EXPECT_EQ(rig->activeStateID, "Far");
    EXPECT_FLOAT_EQ(rig->activeState.cameraZ, -9);
    // The list entry is changed after it became active. activeState is a copy, and asking for the
    // active id does not load it again, so -9 remains.
    rig->cameraStates[1].cameraZ = -12;
    rig->ChangeState("Far");
    EXPECT_FLOAT_EQ(rig->activeState.cameraZ, -9) << "the active id changes nothing";
    // An id that is not in the list leaves the active state alone.
    rig->ChangeState("Nowhere");
    EXPECT_EQ(rig->activeStateID, "Far");
    rig->ChangeState("Normal", true, false);
    EXPECT_EQ(rig->activeStateID, "Normal");
    // The last argument of ChangeState ended up in isController.
    EXPECT_FALSE(rig->isController);
    EXPECT_EQ(rig->GetState("Nowhere"), nullptr);
    ASSERT_NE(rig->GetState("Far"), nullptr);
}

TEST_F(RigTest, LookInputTurnsTheRootAndSmoothFollowTrailsTheTargetsFacing) {
    rig->cameraStates = {Level("Normal", -6)};
    rig->isSmoothFollow = false;
    world.RunFrames(1);
    auto* in = world.GetSystem<InputSystem>();
    in->InjectAxis("Mouse X", 10);
    world.RunFrames(1);
    EXPECT_FLOAT_EQ(rig->lookAngle, 55);  // 5.5 per unit with the controller sensitivity
    // lookAngle jumps at once but the root turns towards it over time, hence the wait and the
    // wider tolerance.
    world.RunSeconds(3);
    EXPECT_NEAR(rigObject->transform()->eulerAngles().y, 55, 0.1f);

    rig->isSmoothFollow = true;
    player->transform()->setPosition({4, 0, 2});
    // The root stands at 55 from the look input, so reaching 270 shows that smooth follow now
    // takes its yaw from the target.
    player->transform()->setEulerAngles({0, 270, 0});
    world.RunSeconds(3);
    EXPECT_NEAR(rigObject->transform()->eulerAngles().y, 270, 0.5f);
    // With no followLag set, the position is matched exactly, while the facing above is only
    // approached.
    EXPECT_NEAR(glm::distance(rigObject->transform()->position(), Vec3(4, 0, 2)), 0, 1e-4f);
    EXPECT_NEAR(pivotObject->transform()->localEulerAngles().x, 10, 1e-3f);
}

TEST_F(RigTest, TheCameraIsPulledInByAWallAndByTheProbes) {
    // `settles` is the holder's local z expected once the rig has come to rest with the box in
    // place.
    struct Case {
        const char* what;
        float cameraZ;
        Vec3 boxAt, boxSize;
        float settles;
    };
    // The wall's near face is at -3 and the camera stops one unit short of it. The two small boxes
    // begin 0.7 off the line from pivot to camera, so a straight ray misses them and only the
    // probes respond: half-way blocked turns -9 into -3, and blocked at the pivot gives 0. The
    // last box is too far away to matter.
    const Case cases[] = {
        {"a wall 3 behind the pivot", -6, {0, 0, -3.1f}, {10, 10, 0.2f}, -2},
        {"scenery beside the half-way point", -9, {0.8f, 0, -4.5f}, {0.2f, 0.2f, 0.2f}, -3},
        {"scenery beside the pivot", -6, {0, 0.8f, 0}, {0.2f, 0.2f, 0.2f}, 0},
        {"nothing near", -6, {30, 0, 30}, {1, 1, 1}, -6},
    };
    rig->isSmoothFollow = false;
    rig->cameraStates = {Level("Normal", -6)};
    world.RunFrames(1);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        CameraState1 s = Level(c.what, c.cameraZ);
        // The description doubles as the state id, which makes it different in each case; a
        // repeated id would be ignored by ChangeState.
        rig->cameraStates.push_back(s);
        rig->ChangeState(c.what);
        GameObject* box = Box(c.boxAt, c.boxSize);
        Settle();
        EXPECT_NEAR(HolderZ(), c.settles, 0.01f);
        Destroy(box);
        // A frame without the box separates the cases, so that the next one is not measured
        // against old scenery.
        world.RunFrames(1);
    }
}

TEST_F(RigTest, AFieldOfViewBelowOneDrivesTheCameraToTwoDegrees) {
    rig->cameraStates = {Level("Normal", -6, 0)};
    Settle();
    // The camera starts at 60, so it has been driven down to 2 and the state's 0 is not used as it
    // is.
    EXPECT_NEAR(cam->fieldOfView, 2, 1e-3f);
}

TEST_F(RigTest, ANewlyActivePlayerIsFollowedInTheSameTick) {
    rig->cameraStates = {Level("Normal", -6)};
    auto* second = world.CreateObject("Dog");
    second->setTag("Player");
    second->transform()->setPosition({10, 0, -3});
    second->SetActive(false);
    world.RunFrames(2);
    // The dog has the same tag but is inactive, so it is passed over.
    EXPECT_EQ(rig->target.get(), player->transform());
    player->SetActive(false);
    second->SetActive(true);
    // One frame has to do both: find the new target and move the root there, over a distance of
    // more than 10, without easing.
    world.RunFrames(1);
    EXPECT_EQ(rig->target.get(), second->transform());
    EXPECT_NEAR(glm::distance(rigObject->transform()->position(), Vec3(10, 0, -3)), 0, 1e-4f);
}

// The desktop feel of smooth follow: the rig trails the cat a moment behind, turns after it only
// while it walks away from the camera (walking toward it or sideways leaves the view, so the
// view neither flips nor spins), deliberate look input turns it, and the wheel zooms in range.
TEST_F(RigTest, TheFollowLagsTurnsOnlyForWalksAwayAndLetsThePlayerLookAndZoom) {
    CameraState1 normal = Level("Normal", -6);
    normal.maxAngle = 60;
    // Zoom is a factor on the state's distance: with cameraZ at -6, a zoom of 0.5 puts the holder
    // at -3.
    normal.minZoom = 0.5f;
    normal.maxZoom = 1.5f;
    rig->cameraStates = {normal};
    rig->followLag = 0.2f;
    rig->alignAhead = true;
    rig->lookWhileFollowing = true;
    // A level places the cat far from the rig: the rig starts out right behind it.
    player->transform()->setPosition({20, 0, 0});
    player->transform()->setEulerAngles({0, 90, 0});
    world.RunFrames(2);
    EXPECT_NEAR(glm::distance(rigObject->transform()->position(), Vec3(20, 0, 0)), 0, 1e-4f);
    EXPECT_NEAR(DeltaAngle(0, rigObject->transform()->eulerAngles().y), 90, 0.5f);
    // A jump this large is not trailed either. The rig is placed behind the cat again, so the
    // walks below begin with a yaw of 0.
    player->transform()->setPosition({0, 0, 0});
    player->transform()->setEulerAngles({0, 0, 0});
    world.RunFrames(2);
    // Turns the player first, then moves it by `step` before each frame, so that the rig sees a
    // steady walk and not one jump.
    auto walk = [&](float yaw, Vec3 step, int frames) {
        player->transform()->setEulerAngles({0, yaw, 0});
        for (int i = 0; i < frames; ++i) {
            player->transform()->setPosition(player->transform()->position() + step);
            world.RunFrames(1);
        }
    };
    // The signed difference from 0 keeps a yaw just below 360 near zero, where a plain comparison
    // would fail.
    auto rigYaw = [&] { return DeltaAngle(0, rigObject->transform()->eulerAngles().y); };

    walk(180, {0, 0, -0.03f}, 120);  // toward the camera
    EXPECT_NEAR(rigYaw(), 0, 0.5f) << "walking toward the camera does not flip the view";
    walk(90, {0.03f, 0, 0}, 120);  // sideways
    EXPECT_NEAR(rigYaw(), 0, 0.5f) << "walking sideways does not spin the view";
    const Vec3 at = player->transform()->position();
    // A minimum distance is checked so that a rig glued to the cat would fail; the two seconds of
    // standing still then close the gap.
    EXPECT_GT(glm::distance(rigObject->transform()->position(), at), 0.05f) << "the rig trails behind";
    world.RunSeconds(2);
    EXPECT_NEAR(glm::distance(rigObject->transform()->position(), at), 0, 1e-2f) << "and catches up";
    // The step points the same way as the facing: 0.015 to the side and 0.026 ahead make an angle
    // of about 30 degrees and a length of about 0.03, the speed of the other walks.
    walk(30, {0.015f, 0, 0.026f}, 240);  // away, a little to the right
    EXPECT_NEAR(rigYaw(), 30, 2) << "walking away, the rig comes round behind the cat";

    auto* in = world.GetSystem<InputSystem>();
    // Ten units at 3 degrees each are added to the yaw of 30 that the walk left, which makes 60.
    in->InjectAxis("Look X", 10);
    world.RunFrames(1);
    EXPECT_NEAR(rigYaw(), 60, 1) << "a look turns the rig at once, 3 degrees a unit";
    world.RunSeconds(1);
    EXPECT_NEAR(rigYaw(), 60, 1) << "standing still, the view stays where the player put it";

    // More notches than the range needs, so the zoom runs into its limit and must stop there in
    // either direction.
    for (int notch = 0; notch < 20; ++notch) {
        in->InjectAxis("Mouse ScrollWheel", 1);
        world.RunFrames(1);
    }
    EXPECT_FLOAT_EQ(rig->zoom, 0.5f) << "zoomed in as far as the state allows";
    Settle();
    EXPECT_NEAR(HolderZ(), -3, 1e-2f);
    for (int notch = 0; notch < 20; ++notch) {
        in->InjectAxis("Mouse ScrollWheel", -1);
        world.RunFrames(1);
    }
    EXPECT_FLOAT_EQ(rig->zoom, 1.5f);
}

TEST_F(RigTest, AStateThatPutsTheCameraOnThePivotIsReportedOnceAndTheDefaultUsed) {
    rig->cameraStates = {Level("Normal", 0)};
    Settle();
    // The bad state is met again in all the frames of Settle(), yet it is logged a single time.
    EXPECT_EQ(log.count("not behind the pivot"), 1);
    EXPECT_NEAR(HolderZ(), -6, 1e-3f);
}

TEST_F(RigTest, WithoutAMainCameraTheRigSaysSoAndStaysPut) {
    // The tag is taken away before the first frame, so the rig's lookup finds no camera. The
    // frames that follow must run without one.
    cam->gameObject()->setTag("Untagged");
    world.RunFrames(3);
    EXPECT_TRUE(log.contains(LogLevel::Error, "There is No Camera Taged as Main Camera"));
    EXPECT_EQ(rig->rigCamera(), nullptr);
}

TEST_F(RigTest, TheViewButtonsCycleMainLeftRight) {
    auto* l = world.CreateObject("L");
    auto* r = world.CreateObject("R");
    auto* m = world.CreateObject("M");
    auto* left = world.CreateObject("Left view");
    rig->l_CamButton = Ref<GameObject>(l);
    rig->r_CamButton = Ref<GameObject>(r);
    rig->m_CamButton = Ref<GameObject>(m);
    rig->left_Target = Ref<Transform>(left->transform());
    // A press hides its own button and shows the next in the circle: L brings up R, R brings up M,
    // and M brings back L. No frame has run, so the buttons and the target change within the call
    // itself.
    rig->LeftCameraON();
    EXPECT_FALSE(l->activeSelf());
    EXPECT_TRUE(r->activeSelf());
    EXPECT_EQ(rig->target.get(), left->transform());
    rig->RightCameraON();
    EXPECT_TRUE(m->activeSelf());
    EXPECT_FALSE(r->activeSelf());
    rig->MainCameraON();
    EXPECT_TRUE(l->activeSelf());
    EXPECT_FALSE(m->activeSelf());
}

//---- Shakes and the brain holder ------------------------------------------------------------

TEST(CameraShakeTest, TheSharedAmountIsSpentOncePerRun) {
    SetLogToStderr(false);
    World world;
    // The amount is static and shared by the shakes, so it has to be set here whatever earlier
    // code left in it.
    CameraShake::shakeAmount = 0.7f;
    auto* go = world.CreateObject("Shaky camera");
    go->transform()->setLocalPosition({1, 2, 3});
    auto* shake = go->AddComponent<CameraShake>();
    shake->shakeDuration = 2;
    world.RunFrames(1);
    EXPECT_GT(glm::distance(go->transform()->localPosition(), Vec3(1, 2, 3)), 0.0f);
    // The offset is measured from the resting place and may not exceed the amount, here 0.7.
    EXPECT_LE(glm::distance(go->transform()->localPosition(), Vec3(1, 2, 3)), 0.7f);
    world.RunSeconds(1);
    // The amount is used up within about a second although a duration of 2 was asked for, and the
    // camera then returns to exactly where it began.
    EXPECT_FLOAT_EQ(CameraShake::shakeAmount, 0);
    EXPECT_EQ(go->transform()->localPosition(), Vec3(1, 2, 3));
    shake->shakeDuration = 2;  // asked again: nothing left to shake with
    // A new duration does not refill the amount, so the camera stays still.
    world.RunSeconds(0.5);
    EXPECT_EQ(go->transform()->localPosition(), Vec3(1, 2, 3));
    SetLogToStderr(true);
}

TEST(CameraShakeTest, TheVirtualShakeHoldsTheNoiseForItsTime) {
    World world;
    auto* vcam = world.CreateObject("Virtual camera");
    auto* noise = vcam->AddComponent<CameraNoise>();
    // A gain other than 0 at the start shows that the shake component silences the noise by
    // itself.
    noise->amplitudeGain = 3;
    auto* shake = vcam->AddComponent<VirtualCameraShake>();
    world.RunSeconds(0.5);
    EXPECT_FLOAT_EQ(noise->amplitudeGain, 0) << "still for the first second";
    // This takes the clock to 1.5 s, past the still first second, before the shake is asked for.
    world.RunSeconds(1);
    shake->ShakeCamera(2, 0.5f);
    world.RunFrames(1);
    EXPECT_FLOAT_EQ(noise->amplitudeGain, 2);
    // Slightly longer than the 0.5 s asked for, after which the gain must be back at 0.
    world.RunSeconds(0.6);
    EXPECT_FLOAT_EQ(noise->amplitudeGain, 0);
}

TEST(CameraManagerTest, OneBrainHolderPerScene) {
    World world;
    // No object in the world has the component yet, so this call makes one; the second call below
    // returns the same one.
    CameraManager* made = CameraManager::Instance();
    ASSERT_NE(made, nullptr);
    EXPECT_EQ(made->gameObject()->name(), "CameraManager");
    EXPECT_EQ(CameraManager::Instance(), made);
    auto* second = world.CreateObject("Another");
    Ref<GameObject> alive(second);
    second->AddComponent<CameraManager>();
    world.RunFrames(1);
    // The whole second object is destroyed, not just its component, and the first manager stays in
    // charge.
    EXPECT_FALSE(alive);
    EXPECT_EQ(CameraManager::Instance(), made);
}

}  // namespace
}  // namespace tabby::game::testing

// Traffic, pursuers, companions, the cat's idle poses, the stops on the mother's track and the
// sticky tongue.
#include "engine/motion/auto_move_and_rotate.h"
#include "engine/motion/dolly_cart.h"
#include "engine/motion/dolly_path.h"
#include "engine/physics/fixed_joint.h"
#include "engine/physics/sphere_collider.h"
#include "game/core/pref_keys.h"
#include "game/world/ai/cat_animations.h"
#include "game/world/ai/change_animation.h"
#include "game/world/ai/chase_on.h"
#include "game/world/ai/tounge_attack.h"
#include "game/world/ai/traffic_script.h"
#include "game/world/ai/walk_control.h"
#include "tests/game/world/ai/ai_fixture.h"

namespace tabby::game::testing {
namespace {

// Puts actors on a wide floor, lets simulated time run, and checks what their components have done
// to carts, animators, joints and listeners. The tests move the player or the cart by hand between
// runs to cause the next reaction. Expected times follow from speeds and distances, so changing a
// speed, a track or a volume means working out the waits again.
class MoversTest : public ActorTest {
protected:
    MoversTest() {
        auto* floor = Object("floor", {0, -0.5f, 0});
        // One thick and centred at -0.5, the floor has its top at y = 0, the height the tracks run
        // at.
        floor->AddComponent<BoxCollider>()->size = {80, 1, 80};
    }
    // A straight track along +x from `from`, `length` long.
    DollyPath* Track(Vec3 from, float length, bool looped = false) {
        auto* p = Object("Track", from)->AddComponent<DollyPath>();
        // The points are relative to the track's own object, so the path starts at `from` and the
        // same two points serve any place.
        p->points = {{0, 0, 0}, {length, 0, 0}};
        p->looped = looped;
        return p;
    }
};

TEST_F(MoversTest, AVehicleStopsWhileThePlayerStandsInFrontAndGoesOnWhenTheyLeave) {
    auto* car = Object("Car", {-20, 0, 0});
    auto* cart = car->AddComponent<DollyCart>();
    cart->path = Ref<DollyPath>(Track({-20, 0, 0}, 60));
    cart->speed = 4;
    auto* wheel = Object("Wheel", {-20, 0.3f, 0});
    wheel->transform()->SetParent(car->transform());
    auto* spin = wheel->AddComponent<AutoMoveAndRotate>();
    spin->rotateDegreesPerSecond = {360, 0, 0};
    // The sensor ahead of the car is a trigger part of the car's kinematic body.
    auto* body = car->AddComponent<Rigidbody>();
    body->isKinematic = true;
    auto* box = car->AddComponent<BoxCollider>();
    box->isTrigger = true;
    box->center = {0, 0.5f, 3};
    // Along the car's forward axis the sensor reaches from 1.5 to 4.5 ahead (centre 3, half of 3
    // either way).
    box->size = {2, 1, 3};
    auto* traffic = car->AddComponent<TrafficScript>();
    traffic->wheels = {Ref<Behaviour>(cart), Ref<Behaviour>(spin)};

    auto* cat = Player({-8, 0.4f, 0});
    Seconds(1);
    const float before = car->transform()->position().x;
    // At 4 per second the car is near -16 after one second. The sensor's far end gets to the cat's
    // centre at -8 when the car is at -12.5, about 1.9 s in, so the car is still driving here.
    EXPECT_GT(before, -17.0f);
    Seconds(2);  // the car reaches the cat and stops with the cat inside its sensor
    EXPECT_FALSE(cart->enabled());
    EXPECT_FALSE(spin->enabled());
    const float stopped = car->transform()->position().x;
    const Quat wheelAt = wheel->transform()->localRotation();
    Seconds(2);
    // Exact equality is meant: a switched-off cart adds nothing at all to the position, and the
    // wheel's rotation is likewise unchanged.
    EXPECT_FLOAT_EQ(car->transform()->position().x, stopped);
    EXPECT_EQ(wheel->transform()->localRotation(), wheelAt);

    // Six to the side is well outside a sensor 2 wide, so the player leaves it and the movers are
    // switched on again.
    cat->transform()->setPosition({-8, 0.4f, 6});
    Seconds(0.5);
    EXPECT_TRUE(cart->enabled());
    EXPECT_TRUE(spin->enabled());
    Seconds(1);
    EXPECT_GT(car->transform()->position().x, stopped + 3);

    // A mover that is gone is skipped.
    Destroy(wheel);
    // Four ahead lies within the sensor's 1.5 to 4.5, so the car must stop at once, now with one
    // of its two listed movers destroyed.
    cat->transform()->setPosition({car->transform()->position().x + 4, 0.4f, 0});
    log.clear();
    Seconds(1);
    EXPECT_FALSE(cart->enabled());
    EXPECT_TRUE(log.lines().empty());
}

TEST_F(MoversTest, APursuerReactsEveryFrameItSeesThePlayerAndOnceWhenTouched) {
    auto* mom = Object("Mom", {3, 0, -2});
    // Mom's yaw of 90 differs from the cutscene's, so the check below proves that the rotation is
    // taken over as well as the position.
    mom->transform()->setEulerAngles({0, 90, 0});
    auto* cut = Object("Cutscene", {50, 0, 50});
    auto* eyes = Object("Eyes", {0, 0.4f, 0});
    auto* look = eyes->AddComponent<chase_on>();
    look->mom = Ref<Transform>(mom->transform());
    look->cut_scene = Ref<Transform>(cut->transform());
    int reactions = 0;
    look->OtherFunctions.AddListener([&] { ++reactions; });

    auto* cat = Player({4, 0.4f, 0});  // beside the line of sight
    Frames(5);
    EXPECT_EQ(reactions, 0);
    // Straight ahead of the eyes along +z. Sight is tested anew in every frame, hence five
    // reactions in five frames.
    cat->transform()->setPosition({0, 0.4f, 6});
    Frames(5);
    EXPECT_EQ(reactions, 5);
    EXPECT_NEAR(glm::distance(cut->transform()->position(), mom->transform()->position()), 0, 1e-4f);
    EXPECT_NEAR(cut->transform()->eulerAngles().y, 90, 1e-3f);

    // Behind a wall the cat is not seen.
    auto* wall = Object("Wall", {0, 0.5f, 3});
    // The wall stands at z = 3, between the eyes at 0 and the cat at 6, and is wide and high
    // enough to block the line.
    wall->AddComponent<BoxCollider>()->size = {4, 2, 0.2f};
    reactions = 0;
    Frames(5);
    EXPECT_EQ(reactions, 0);

    // Touching its volume (out of its line of sight) reacts once.
    auto* vol = eyes->AddComponent<BoxCollider>();
    vol->isTrigger = true;
    vol->center = {2, 0, 0};
    // The volume covers x from 1 to 3, so the cat at x = 2 is inside it yet beside the line of
    // sight. Entering counts once; staying inside for the other frames adds nothing.
    vol->size = {2, 1, 2};
    cat->transform()->setPosition({2, 0.4f, 0});
    Frames(5);
    EXPECT_EQ(reactions, 1);
}

TEST_F(MoversTest, ACompanionWalksOnlyWhileTheStickIsHeld) {
    auto* dog = Object("Dog", {0, 0, 0});
    auto* anim = dog->AddComponent<Animator>();
    dog->AddComponent<walk_control>();
    Frames(2);
    // With no key stored yet the stick counts as released, so the companion starts idle.
    EXPECT_FALSE(Prefs::HasKey(PrefKeys::IsPressing));
    EXPECT_TRUE(anim->GetBool("idle"));
    EXPECT_FALSE(anim->GetBool("walking"));
    Prefs::SetInt(PrefKeys::IsPressing, 1);
    Frames(1);
    EXPECT_TRUE(anim->GetBool("walking"));
    EXPECT_FALSE(anim->GetBool("idle"));
    // Clearing the history first means that a pose set again in the next 30 frames would show up
    // as an entry.
    anim->ClearHistory();
    Frames(30);
    EXPECT_TRUE(anim->history().empty()) << "an unchanged pose is not set again";
    Prefs::SetInt(PrefKeys::IsPressing, 0);
    Frames(1);
    EXPECT_TRUE(anim->GetBool("idle"));
    EXPECT_FALSE(anim->GetBool("walking"));
}

TEST_F(MoversTest, TheCatsIdlePosesCycleEveryThreeSeconds) {
    auto* kitty = Object("Kitty", {0, 0, 0});
    auto* anim = kitty->AddComponent<Animator>();
    auto* c = kitty->AddComponent<cat_animations>();
    c->ran = 5;
    std::vector<float> seen;
    for (int step = 0; step < 5; ++step) {
        // The first sample comes at 0.1 s, which keeps the later ones 0.1 s past each change
        // instead of right on it.
        Seconds(step == 0 ? 0.1 : 3.0);
        seen.push_back(anim->GetFloat("IdleAnim"));
    }
    // The pose number wraps from 6 to 0, so a start at 5 runs 5, 6, 0, 1, 2.
    EXPECT_EQ(seen, (std::vector<float>{5, 6, 0, 1, 2}));
    EXPECT_TRUE(c->once);
    EXPECT_TRUE(anim->GetBool("OnGround"));

    // Deactivated, the cycle ends and does not start again.
    kitty->SetActive(false);
    kitty->SetActive(true);
    EXPECT_FALSE(c->once);
    const float at = anim->GetFloat("IdleAnim");
    // Seven seconds span more than two pose changes, so a cycle that had started again would be
    // seen.
    Seconds(7);
    EXPECT_EQ(anim->GetFloat("IdleAnim"), at);
}

TEST_F(MoversTest, TheMotherStopsActsWalksOnAndIsCaughtAgainOnlyAfterFiveSeconds) {
    auto* mother = Object("Mother", {0, 0, 0}, "Mom_AI");
    auto* anim = mother->AddComponent<Animator>();
    auto* body = mother->AddComponent<Rigidbody>();
    body->useGravity = false;
    auto* shape = mother->AddComponent<BoxCollider>();
    shape->center = {0, 0.9f, 0};
    // Centred at 0.9 and 1.7 high, her box spans 0.05 to 1.75 and clears the floor while the cart
    // carries her.
    shape->size = {0.5f, 1.7f, 0.5f};
    auto* cart = mother->AddComponent<DollyCart>();
    cart->path = Ref<DollyPath>(Track({0, 0, 0}, 40));
    cart->speed = 2;
    cart->startAtNearest = true;

    // The stop is 0.3 off the track and faces the other way, so the approach has both a shift and
    // a turn to make.
    auto* stopObject = Object("Sink stop", {6, 0, 0.3f});
    stopObject->transform()->setEulerAngles({0, 180, 0});
    auto* vol = stopObject->AddComponent<BoxCollider>();
    vol->isTrigger = true;
    vol->size = {1, 2, 2};
    auto* stop = stopObject->AddComponent<change_animation>();
    stop->Mom = Ref<GameObject>(mother);
    stop->dolly_cart = Ref<DollyCart>(cart);
    stop->delay = 4;
    stop->anim_name = "wash";
    int arrived = 0, walkedOn = 0;
    stop->OtherFunctions2.AddListener([&] { ++arrived; });
    stop->OtherFunctions.AddListener([&] { ++walkedOn; });

    Seconds(3);  // she walks into the stop (at 2 m/s, reaching it after about 2.75 s)
    ASSERT_EQ(arrived, 1);
    EXPECT_TRUE(stop->holding());
    EXPECT_FALSE(cart->enabled());
    EXPECT_TRUE(body->isKinematic);
    // The volume is off while she is held, so standing in it cannot catch her a second time.
    EXPECT_FALSE(vol->enabled());
    Seconds(1.1);
    EXPECT_NEAR(glm::distance(mother->transform()->position(), stopObject->transform()->position()), 0, 0.01f);
    EXPECT_NEAR(mother->transform()->eulerAngles().y, 180, 0.5f);
    EXPECT_TRUE(anim->GetBool("wash"));
    EXPECT_FALSE(anim->GetBool("walking"));
    // This brings the clock to 7.6 s. Caught at about 2.75 s, she is due to leave 5 s later at
    // about 7.75 s, so she is still acting; the next 0.6 s take her past it.
    Seconds(3.5);
    EXPECT_EQ(walkedOn, 0);
    Seconds(0.6);  // 1 s approach + 4 s action
    EXPECT_EQ(walkedOn, 1);
    EXPECT_TRUE(cart->enabled());
    EXPECT_FALSE(body->isKinematic);
    EXPECT_FALSE(anim->GetBool("wash"));
    EXPECT_TRUE(anim->GetBool("walking"));

    // Back through the stop before it is armed again: she walks past.
    cart->position = 4;
    Seconds(2);
    EXPECT_EQ(arrived, 1);
    Seconds(3.5);  // armed 5 s after she walked on
    EXPECT_TRUE(vol->enabled());
    // The volume begins at 5.5, so from 4 she is in it after about 0.75 s, well inside the wait.
    cart->position = 4;
    Seconds(1.5);
    EXPECT_EQ(arrived, 2);

    // Switched off in the middle of the action, the stop lets her go and is armed again.
    Seconds(1.5);
    // She is past the 1 s approach but not yet through the 4 s action. No frame runs before the
    // checks, so the release, the walk-on listeners and the arming all happen during deactivation,
    // without the usual 5 s wait.
    stopObject->SetActive(false);
    EXPECT_EQ(walkedOn, 2);
    EXPECT_TRUE(cart->enabled());
    EXPECT_TRUE(anim->GetBool("walking"));
    EXPECT_TRUE(vol->enabled());
}

TEST_F(MoversTest, TheTongueSticksToWhatItTouches) {
    auto* ball = Object("Tongue", {0, 3, 0});
    ball->AddComponent<SphereCollider>()->radius = 0.2f;
    ball->AddComponent<Rigidbody>();
    ball->AddComponent<Tounge_attack>();
    auto* crate = Object("Crate", {0, 0.5f, 0});
    crate->AddComponent<BoxCollider>();
    auto* crateBody = crate->AddComponent<Rigidbody>();
    // A kinematic crate is not pushed by the impact, so later only the test moves it.
    crateBody->isKinematic = true;
    Seconds(1.5);
    auto* joint = ball->GetComponent<FixedJoint>();
    ASSERT_NE(joint, nullptr);
    EXPECT_EQ(joint->connectedBody.get(), crateBody);
    // The crate slides away; the tongue goes with it.
    crate->transform()->setPosition({3, 0.5f, 0});
    Seconds(0.5);
    // The ball was dropped at x = 0 and can only get near 3 through the joint, which is allowed
    // some slack.
    EXPECT_NEAR(ball->transform()->position().x, 3, 0.2f);
}

}  // namespace
}  // namespace tabby::game::testing

// The trigger and collision reactions of the scenes, and the camera and animator switches:
// objects_on_off, Atmtrigger, AutomaticDoorOpen, DestroyPlantTrigger, CollisoinDetect,
// play_animation, change_culling_mask, RebindAnimator.
#include <gtest/gtest.h>

#include "engine/anim/animator.h"
#include "engine/core/log.h"
#include "engine/core/world.h"
#include "engine/physics/box_collider.h"
#include "engine/physics/character_controller.h"
#include "engine/physics/rigidbody.h"
#include "engine/physics/sphere_collider.h"
#include "engine/render/camera.h"
#include "game/core/game_constants.h"
#include "game/world/components/atmtrigger.h"
#include "game/world/components/automatic_door_open.h"
#include "game/world/components/change_culling_mask.h"
#include "game/world/components/collisoin_detect.h"
#include "game/world/components/destroy_plant_trigger.h"
#include "game/world/components/objects_on_off.h"
#include "game/world/components/play_animation.h"
#include "game/world/components/rebind_animator.h"

namespace tabby::game::testing {
namespace {

// The tests set up a trigger volume or a solid door, bring a tagged character controller to it and
// check what the reaction component switched, at once and after its delay. Make, Volume and Player
// build the scene, and Put moves an object and runs the frames in which the world notices it. The
// tag is what tells a component who has come, so tests change it to pick the reaction. The last
// test needs no physics: there, activating and deactivating objects is the trigger. GameConstants
// is global and is reset before each test, so the recorded door and house numbers start afresh.
class ReactionTest : public ::testing::Test {
protected:
    ReactionTest() {
        SetLogToStderr(false);
        GameConstants::Reset();
    }
    ~ReactionTest() override { SetLogToStderr(true); }
    GameObject* Make(const char* name, Vec3 pos = {0, 0, 0}) {
        auto* go = world.CreateObject(name);
        go->transform()->setPosition(pos);
        return go;
    }
    // The default box reaches one unit to each side of its object, so a body put at the origin is
    // inside and one at (50, 0.5, 50) is far out.
    BoxCollider* Volume(GameObject* go, Vec3 size = {2, 2, 2}) {
        auto* b = go->AddComponent<BoxCollider>();
        b->isTrigger = true;
        b->size = size;
        return b;
    }
    // A player capsule away from everything; Step(pos) puts it somewhere and runs a frame.
    GameObject* Player(const char* tag = "Player") {
        auto* go = Make("Cat", {50, 0.5f, 50});
        go->setTag(tag);
        go->AddComponent<CharacterController>()->height = 1;
        return go;
    }
    void Put(GameObject* go, Vec3 pos) {
        go->transform()->setPosition(pos);
        // Moving the transform alone triggers nothing; the two frames let the overlap be found and
        // the component react before the caller checks. They also count towards any delay that
        // starts on entry.
        world.RunFrames(2);
    }
    LogCapture log;
    World world;
};

TEST_F(ReactionTest, ObjectsOnOffSwitchesItsListsForThePlayerOnly) {
    auto* gate = Make("Gate");
    Volume(gate);
    auto* on = Make("Lights");
    on->SetActive(false);
    auto* off = Make("Fence");
    auto* s = gate->AddComponent<objects_on_off>();
    s->object_on = {Ref<GameObject>(on)};
    // The empty Ref stands for a list slot left unfilled: it must be passed over, not followed.
    s->object_off = {Ref<GameObject>(off), Ref<GameObject>()};
    auto* stranger = Player("Untagged");
    Put(stranger, {0, 0.5f, 0});
    EXPECT_FALSE(on->activeSelf());
    // The stranger leaves before the cat arrives, so the switch that follows can only be the cat's
    // doing.
    Put(stranger, {50, 0.5f, 50});
    auto* cat = Player();
    Put(cat, {0, 0.5f, 0});
    EXPECT_TRUE(on->activeSelf());
    EXPECT_FALSE(off->activeSelf());
}

TEST_F(ReactionTest, TheCashMachineOpensItsPanelAndPutsAwayArrowAndStars) {
    auto* atm = Make("ATM");
    auto* box = Volume(atm);
    auto* panel = Make("Panel");
    panel->SetActive(false);
    auto* arrow = Make("Arrow");
    auto* stars = Make("Stars");
    auto* a = atm->AddComponent<Atmtrigger>();
    a->atmpanel = Ref<GameObject>(panel);
    a->arrow = Ref<GameObject>(arrow);
    a->stars = Ref<GameObject>(stars);
    auto* cat = Player();
    Put(cat, {0, 0.5f, 0});
    EXPECT_TRUE(panel->activeSelf());
    // The panel opens on entry, but the arrow goes only after a short wait, so it is still up at
    // this point.
    EXPECT_TRUE(arrow->activeSelf());
    world.RunSeconds(0.5);
    // With its box disabled, the machine cannot be triggered again by the same visit or a later
    // one.
    EXPECT_FALSE(box->enabled());
    EXPECT_FALSE(arrow->activeSelf());
    EXPECT_TRUE(stars->activeSelf());
    // The stars outlast the arrow: they are still shown half a second in and are gone by the end
    // of these six seconds.
    world.RunSeconds(6);
    EXPECT_FALSE(stars->activeSelf());
}

TEST_F(ReactionTest, TheAutomaticDoorSwingsForFourSeconds) {
    auto* door = Make("Shop door");
    Volume(door);
    auto* anim = door->AddComponent<Animator>();
    // The swing plays whenever the animator runs, so the door starts with it off. Entering turns
    // it on, and the component turns it off again after four seconds.
    anim->setEnabled(false);
    door->AddComponent<AutomaticDoorOpen>();
    auto* cat = Player();
    Put(cat, {0, 0.5f, 0});
    EXPECT_TRUE(anim->enabled());
    world.RunSeconds(4.1);
    EXPECT_FALSE(anim->enabled());
}

TEST_F(ReactionTest, AtrampledPlantStopsReactingTwoSecondsLater) {
    auto* plant = Make("Plant");
    auto* box = Volume(plant);
    plant->AddComponent<DestroyPlantTrigger>();
    auto* ball = Player("Ball");
    Put(ball, {0, 0.5f, 0});
    // Put has already spent two frames of the two seconds, so 1.9 s more stays just short of the
    // limit and another 0.2 s passes it. Only the collider is switched off; the plant itself
    // stays.
    world.RunSeconds(1.9);
    EXPECT_TRUE(box->enabled());
    world.RunSeconds(0.2);
    EXPECT_FALSE(box->enabled());
}

TEST_F(ReactionTest, BumpingADoorRecordsTheDoorAndTheHouse) {
    auto* street = Make("Street");
    for (int h = 0; h < 3; ++h) world.CreateObject("House", street->transform());
    // All three houses have the same name, so the expected HouseNo of 2 can only come from this
    // one's place among the children of the street. The door sits two levels below the house,
    // under Doors.
    Transform* house = street->transform()->GetChild(2);
    auto* doors = world.CreateObject("Doors", house);
    world.CreateObject("Door 0", doors->transform());
    auto* door = world.CreateObject("Door 1", doors->transform());
    door->transform()->setPosition({0, 1, 0});
    door->AddComponent<BoxCollider>()->size = {1, 2, 0.2f};
    auto* body = door->AddComponent<Rigidbody>();  // a door on hinges: a body the cat pushes
    body->useGravity = false;
    body->mass = 50;
    door->AddComponent<CollisoinDetect>();
    auto* cat = Player();
    cat->transform()->setPosition({0, 1, -1});
    // Twenty moves of 0.05 would take the cat from z = -1 to z = 0, but the door's near face is at
    // z = -0.1, so it runs into the door on the way. A frame after each move lets the contact be
    // reported.
    for (int i = 0; i < 20; ++i) {
        cat->GetComponent<CharacterController>()->Move({0, 0, 0.05f});
        world.RunFrames(1);
    }
    EXPECT_EQ(GameConstants::doorNo, 1);
    EXPECT_EQ(GameConstants::HouseNo, 2);
}

TEST_F(ReactionTest, GesturesAndCarriedThingsSetTheAnimatorByName) {
    auto* mom = Make("Mom");
    auto* anim = mom->AddComponent<Animator>();
    auto* closeUp = Make("Close-up");
    closeUp->SetActive(false);
    auto* p = mom->AddComponent<play_animation>();
    p->cam = Ref<GameObject>(closeUp);
    p->play_anim("eat");
    // Eating sets its bool without the close-up camera, while waving, below, switches the camera
    // on too.
    EXPECT_FALSE(closeUp->activeSelf());
    EXPECT_TRUE(anim->GetBool("eat"));
    p->play_anim("wave");
    EXPECT_TRUE(closeUp->activeSelf());
    p->Stop_anim("eat");
    EXPECT_FALSE(anim->GetBool("eat"));

    Volume(mom, {1, 2, 1});
    // The tag names the thing being carried, and entering mom's volume with it sets the animator
    // bool of that name.
    auto* thing = Player("basket");
    Put(thing, {0, 0.5f, 0});
    EXPECT_TRUE(anim->GetBool("basket"));
    struct Case {
        const char* tag;
        const char* param;
        bool value;
    };
    for (const Case& c :
         {Case{"GiftInHands", "GiftInHands", true}, Case{"file", "file", true}, Case{"pick", "GiftInHands", false}}) {
        // The thing leaves before its tag changes and then comes back, so every case is a new
        // entry under the new tag. The pick case differs from the others: it clears GiftInHands
        // and does not set a bool of its own name.
        Put(thing, {50, 0.5f, 50});
        thing->setTag(c.tag);
        Put(thing, {0, 0.5f, 0});
        EXPECT_EQ(anim->GetBool(c.param), c.value) << c.tag;
    }
    // Basket was set before the loop, so one of the later things has cleared it.
    EXPECT_FALSE(anim->GetBool("basket"));
}

TEST_F(ReactionTest, CullingMaskAndRebindFollowTheirObjects) {
    auto* camObject = Make("Camera");
    auto* cam = camObject->AddComponent<Camera>();
    auto* holder = Make("Switch");
    auto* c = holder->AddComponent<change_culling_mask>();
    c->layers1 = 1;
    c->layers2 = 3;
    c->main_cam = Ref<Camera>(cam);
    // The fields were set after AddComponent on an active object, so a frame runs before the first
    // mask is checked. The second mask needs none: it is in place as soon as the holder is
    // switched off.
    world.RunFrames(1);
    EXPECT_EQ(cam->cullingMask, 1);
    holder->SetActive(false);
    EXPECT_EQ(cam->cullingMask, 3);

    auto* kid = Make("Kid");
    auto* anim = kid->AddComponent<Animator>();
    anim->SetBool("wave", true);
    auto* rebind = Make("Rebinder");
    // Activation is what resets the animator, so the reference is filled in while the object is
    // still inactive.
    rebind->SetActive(false);
    rebind->AddComponent<RebindAnimator>()->rebindanimator = Ref<Animator>(anim);
    rebind->SetActive(true);
    EXPECT_FALSE(anim->GetBool("wave"));
}

}  // namespace
}  // namespace tabby::game::testing

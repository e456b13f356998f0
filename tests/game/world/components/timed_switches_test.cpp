// The timed switches of the scenes: Disable_Obj, DestroyMe, Change_parent, showScratches,
// EnableObjectAfterDelay, object_on_off_with_waits, ObjectSpawner1, freeze_rotation.
#include <gtest/gtest.h>

#include "engine/core/clock.h"
#include "engine/core/log.h"
#include "engine/core/world.h"
#include "engine/ui/button.h"
#include "game/world/components/change_parent.h"
#include "game/world/components/destroy_me.h"
#include "game/world/components/disable_obj.h"
#include "game/world/components/enable_object_after_delay.h"
#include "game/world/components/freeze_rotation.h"
#include "game/world/components/object_on_off_with_waits.h"
#include "game/world/components/object_spawner1.h"
#include "game/world/components/show_scratches.h"

namespace tabby::game::testing {
namespace {

// The tests give a component its waits and targets, activate its object and check the state just
// before and just after each wait ends. Most of these components start their work on activation,
// so Make can create an object inactive; the fields are then complete before the timer starts.
// Some waits run in game time and others in real time, and RunSeconds counts unscaled seconds,
// which lets a test tell them apart by pausing. The destructor restores the global time scale and
// log switch.
class SwitchTest : public ::testing::Test {
protected:
    SwitchTest() { SetLogToStderr(false); }
    ~SwitchTest() override {
        Time::setTimeScale(1);
        SetLogToStderr(true);
    }
    GameObject* Make(const char* name, bool active = true) {
        auto* go = world.CreateObject(name);
        go->SetActive(active);
        return go;
    }
    LogCapture log;
    World world;
};

TEST_F(SwitchTest, DisableObjSwitchesItsObjectOffAfterItsWaitEachActivation) {
    auto* go = Make("Popup");
    go->AddComponent<Disable_Obj>()->wait = 0;
    EXPECT_TRUE(go->activeSelf()) << "not in the frame it woke";
    world.RunFrames(1);
    EXPECT_FALSE(go->activeSelf()) << "wait 0: the next frame";

    // The same component is used again with a new wait, which shows that each activation starts a
    // full wait with the value set at that moment.
    go->GetComponent<Disable_Obj>()->wait = 1;
    go->SetActive(true);
    world.RunSeconds(0.9);
    EXPECT_TRUE(go->activeSelf());
    world.RunSeconds(0.2);
    EXPECT_FALSE(go->activeSelf());
}

TEST_F(SwitchTest, DestroyMeRemovesItsObjectAfterItsDuration) {
    auto* go = Make("Spark");
    // The Ref turns false when the object is removed; the plain pointer go would dangle and must
    // not be used after that.
    Ref<GameObject> alive(go);
    go->AddComponent<DestroyMe>();
    // The duration is left at its default, which the two checks place between 0.15 and 0.25 s.
    world.RunSeconds(0.15);
    EXPECT_TRUE(alive);
    world.RunSeconds(0.1);
    EXPECT_FALSE(alive);
}

TEST_F(SwitchTest, ChangeParentMovesTheObjectKeepingItsPlace) {
    auto* a = Make("A");
    a->transform()->setPosition({5, 0, 0});
    auto* b = Make("B");
    b->transform()->setPosition({-3, 0, 0});
    auto* child = world.CreateObject("Balloon", a->transform());
    child->transform()->setLocalPosition({1, 2, 0});
    child->SetActive(false);
    auto* cp = child->AddComponent<Change_parent>();
    cp->delay = 0.5f;
    cp->new_parent = Ref<Transform>(b->transform());
    child->SetActive(true);
    world.RunSeconds(0.6);
    EXPECT_EQ(child->transform()->parent(), b->transform());
    // The balloon's world place was (5, 0, 0) + (1, 2, 0) = (6, 2, 0) and must stay so under B. B
    // stands at x = -3, so its local x has to become 9.
    EXPECT_NEAR(glm::distance(child->transform()->position(), Vec3(6, 2, 0)), 0, 1e-4f);
    // An empty new_parent is allowed and moves the object to the top of the scene. Switching it
    // off and on starts the delay again.
    cp->new_parent.reset();
    child->SetActive(false);
    child->SetActive(true);
    world.RunSeconds(0.6);
    EXPECT_EQ(child->transform()->parent(), nullptr);
}

TEST_F(SwitchTest, ScratchesGiveWayToABandage) {
    auto* holder = Make("Cat", false);
    auto* scratches = Make("Scratches", false);
    auto* bandage = Make("Bandage", false);
    auto* s = holder->AddComponent<showScratches>();
    s->Scratches = Ref<GameObject>(scratches);
    s->bandage = Ref<GameObject>(bandage);
    s->delay = 2;
    s->showBandage = true;
    holder->SetActive(true);
    world.RunFrames(1);
    EXPECT_TRUE(scratches->activeSelf());
    // At 2 s the scratches go off and, because showBandage is set, the bandage takes their place.
    world.RunSeconds(2.1);
    EXPECT_FALSE(scratches->activeSelf());
    EXPECT_TRUE(bandage->activeSelf());
}

TEST_F(SwitchTest, EnableObjectAfterDelayUsesTheFirstEntrysTimeInRealTime) {
    auto* door = Make("Door", false);
    auto* lamp = Make("Lamp", false);
    auto* sign = Make("Sign");
    auto* holder = Make("Timer", false);
    auto* e = holder->AddComponent<EnableObjectAfterDelay>();
    // Door is listed twice, at places 0 and 2. A delay is looked up by the object's first place in
    // the list, so both entries wait 1 s and the 5 is never used.
    e->EnableObjects = {Ref<GameObject>(door), Ref<GameObject>(lamp), Ref<GameObject>(door)};
    e->EnableTime = {1, 2, 5};
    e->DisableObjects = {Ref<GameObject>(sign)};
    e->DisableTime = {1.5f};
    Time::setTimeScale(0);  // real time: the pause does not hold them
    holder->SetActive(true);
    world.RunSeconds(1.1);
    EXPECT_TRUE(door->activeSelf());
    EXPECT_FALSE(lamp->activeSelf());
    // Both door entries have fired by 1.1 s, so from here only a later timer could switch the door
    // on again. The checks that follow fall at 1.6 s for the sign (due at 1.5), 2.1 s for the lamp
    // (due at 2) and 6.1 s for the door, past the unused 5.
    door->SetActive(false);
    world.RunSeconds(0.5);
    EXPECT_FALSE(sign->activeSelf());
    world.RunSeconds(0.5);
    EXPECT_TRUE(lamp->activeSelf());
    world.RunSeconds(4);
    EXPECT_FALSE(door->activeSelf()) << "its second entry also waited 1 s: nothing switches it on at 5 s";
}

TEST_F(SwitchTest, ObjectOnOffWithWaitsStepsThroughItsWaits) {
    auto* on = Make("On", false);
    auto* off = Make("Off");
    auto* holder = Make("Steps", false);
    auto* s = holder->AddComponent<object_on_off_with_waits>();
    s->objects_to_on = {Ref<GameObject>(on)};
    s->objects_to_off = {Ref<GameObject>(off)};
    // There are more waits than objects: the first step ends at 1 s and has an entry in each list,
    // the second ends at 3 s and has none.
    s->waits = {1, 2};
    holder->SetActive(true);
    world.RunSeconds(0.9);
    EXPECT_FALSE(on->activeSelf());
    world.RunSeconds(0.2);
    EXPECT_TRUE(on->activeSelf());
    EXPECT_FALSE(off->activeSelf());
    // Undo the first step by hand, so that a second step which wrongly took the same entries again
    // would show. The run goes on to 3.6 s, past the second wait.
    on->SetActive(false);
    off->SetActive(true);
    world.RunSeconds(2.5);  // the second step finds no entries
    EXPECT_FALSE(on->activeSelf());
    EXPECT_TRUE(off->activeSelf());
    // A step without entries is normal and leaves no message in the log.
    EXPECT_TRUE(log.lines().empty());
}

TEST_F(SwitchTest, ObjectSpawnerMakesACopyAtItsPlaceEachActivation) {
    auto* templ = Make("Confetti", false);
    templ->transform()->setPosition({9, 9, 9});
    auto* spawner = Make("Spawner", false);
    spawner->transform()->setPosition({1, 0, 2});
    spawner->AddComponent<ObjectSpawner1>()->objectToSpawn = Ref<GameObject>(templ);
    // Two activations give two copies, each made at once and without a frame in between. They
    // become children of the spawner and stand at its place, not at the template's (9, 9, 9).
    spawner->SetActive(true);
    spawner->SetActive(false);
    spawner->SetActive(true);
    ASSERT_EQ(spawner->transform()->childCount(), 2);
    EXPECT_NEAR(glm::distance(spawner->transform()->GetChild(0)->position(), Vec3(1, 0, 2)), 0, 1e-4f);
}

TEST_F(SwitchTest, FreezeRotationHoldsStillThenGoesBackAndGivesTheButtonsBack) {
    auto* cat = Make("Cat");
    auto* shot = world.CreateObject("Shot", cat->transform());
    shot->transform()->setLocalPosition({0, 2, -3});
    shot->SetActive(false);
    auto* pause = Make("Pause")->AddComponent<Button>();
    auto* f = shot->AddComponent<freeze_rotation>();
    f->parent = Ref<Transform>(cat->transform());
    f->wait = 1;
    f->gameplay_Buttons = {Ref<Button>(pause)};
    // The hold can end in two ways: its wait of 1 s runs out and the shot switches itself off, or
    // something else switches it off early. Both must give back the button and the parent. The
    // second pass also shows that the component can be used again after the first.
    for (bool early : {false, true}) {
        SCOPED_TRACE(early);
        shot->SetActive(true);
        EXPECT_FALSE(pause->interactable);
        EXPECT_EQ(shot->transform()->parent(), nullptr);
        const Vec3 held = shot->transform()->position();
        // The shot was taken off the cat on activation, so moving the cat by 5 must not carry it
        // along.
        cat->transform()->Translate({5, 0, 0});
        EXPECT_EQ(shot->transform()->position(), held) << "stays where it was";
        if (early) {
            world.RunSeconds(0.3);
            shot->SetActive(false);
        } else {
            world.RunSeconds(1.1);
            EXPECT_FALSE(shot->activeSelf());
        }
        EXPECT_TRUE(pause->interactable);
        EXPECT_EQ(shot->transform()->parent(), cat->transform());
    }
}

}  // namespace
}  // namespace tabby::game::testing

// The level scripting components: a story step's waits and count, the father's morning and
// its three outcomes, the mother reaching the level's end, the action button's script, the
// one-time tutorial, the per-level object switch, the car hand-over and the content rules.
#include "engine/content/content_pack.h"
#include "engine/content/content_report.h"
#include "engine/physics/box_collider.h"
#include "engine/physics/rigidbody.h"
#include "game/level/action_manager.h"
#include "game/level/action_script.h"
#include "game/level/content_rules.h"
#include "game/level/controls_switching.h"
#include "game/level/disable_objectswith_levels.h"
#include "game/level/entering_trigger.h"
#include "game/level/exit_trigger.h"
#include "game/level/level1_dad_handler.h"
#include "game/level/level_end.h"
#include "game/level/level_model.h"
#include "game/level/object_handler.h"
#include "game/level/stay_trigger.h"
#include "game/level/time_script.h"
#include "game/level/tutorial.h"
#include "game/level/tuturiol_controls.h"
#include "level_fixture.h"

namespace tabby::game::testing {
namespace {

// Builds small scenes by hand around the level fixture. Tests call the trigger methods directly
// instead of moving bodies, then advance the clock past each wait.
class Scripting : public LevelTest {
protected:
    // Pass false when components still need their fields filled in: the object is switched off
    // before anything is added to it, and the component wakes only when the test activates it.
    GameObject* Obj(const std::string& name, bool active = true) {
        auto* go = world.CreateObject(name);
        go->SetActive(active);
        return go;
    }
    // A collider standing for whatever enters a trigger (the cat unless told otherwise).
    Collider* Visitor(const std::string& tag = "Player", const std::string& name = "Cat") {
        // Tag and name are both open to choice because the components tell visitors apart: the
        // cat, a car, the mother or an unrelated ball.
        auto* go = Obj(name);
        go->setTag(tag);
        return go->AddComponent<BoxCollider>();
    }
    // Activated only after the component is in place, so it wakes as part of a complete object. A
    // step then finds it without being handed a reference; the returned pointer serves to read
    // taskno.
    level_model* StoryDefinition() {
        auto* go = Obj("Story", false);
        auto* s = go->AddComponent<level_model>();
        go->SetActive(true);
        return s;
    }
};

// The waits run in the order wait3, wait1, wait2, not by number. With 1, 2 and 3 seconds the cut
// scene starts at 1 s, the next trigger appears at 3 s and the step counts at 6 s. Three different
// lengths make a swapped order visible.
TEST_F(Scripting, StoryStepRunsItsWaitsThenCountsOnTheStoryLevel) {
    auto* c = LoadAndStart();
    auto* story = StoryDefinition();
    auto* step = Obj("Step", false);
    // The marker must be the step's first child, since the check below looks for it at index 0.
    Obj("Marker")->transform()->SetParent(step->transform());
    step->AddComponent<BoxCollider>()->isTrigger = true;
    auto* h = step->AddComponent<object_handler>();
    auto* cut = Obj("Cut", false);
    auto* next = Obj("Next", false);
    auto* gone = Obj("Gone");
    h->cut_scene = Ref<GameObject>(cut);
    h->next_trigger = Ref<GameObject>(next);
    h->object_off = Ref<GameObject>(gone);
    h->wait3 = 1;
    h->wait1 = 2;
    h->wait2 = 3;
    step->SetActive(true);
    h->OnTriggerEnter(Visitor());
    EXPECT_FALSE(step->transform()->GetChild(0)->gameObject()->activeSelf()) << "marker hidden";
    EXPECT_FALSE(step->GetComponent<BoxCollider>()->enabled());
    // Just past wait3: the cut scene is on and the object to remove is gone, but the next trigger
    // still waits for wait1.
    Seconds(1.05);
    EXPECT_TRUE(cut->activeSelf());
    EXPECT_FALSE(gone->activeSelf());
    EXPECT_FALSE(next->activeSelf());
    Seconds(2);
    EXPECT_TRUE(next->activeSelf());
    EXPECT_EQ(story->taskno, 0);
    // Brings the total to 5.95 s, just short of the 6 s sum, and the next tenth crosses it. The
    // pair pins the moment from both sides.
    Seconds(2.9);
    EXPECT_EQ(story->taskno, 0) << "not before 6 s";
    Seconds(0.1);
    EXPECT_EQ(story->taskno, 1);
    EXPECT_FALSE(cut->activeSelf());
    EXPECT_FALSE(step->activeSelf());
    EXPECT_EQ(c->gameState, GameState::Started) << "a step that is not final does not end the level";
}

// A final step ends the level itself, where an ordinary one only raises the count. The entering
// collider belongs to an object with a Rigidbody, which must turn kinematic so that physics no
// longer moves the car.
TEST_F(Scripting, FinalStepCompletesAndACarEnteringStopsMoving) {
    auto* c = LoadAndStart();
    auto* step = Obj("Step");
    auto* h = step->AddComponent<object_handler>();
    h->isFinal = true;
    auto* car = Visitor("Player", "Car");
    auto* body = car->gameObject()->AddComponent<Rigidbody>();
    h->OnTriggerEnter(car);
    EXPECT_TRUE(body->isKinematic);
    Frames(5);
    EXPECT_EQ(c->gameState, GameState::Finished);
    Seconds(1.5);
    EXPECT_TRUE(c->level_complete->activeSelf());
}

// A step that accepts its visitor ends by switching itself off, as the story test shows, so a step
// still active after a second means the ball started nothing.
TEST_F(Scripting, StepIgnoresOtherColliders) {
    LoadAndStart();
    auto* step = Obj("Step");
    step->AddComponent<object_handler>();
    step->GetComponent<object_handler>()->OnTriggerEnter(Visitor("Untagged", "Ball"));
    Seconds(1);
    EXPECT_TRUE(step->activeSelf());
}

// The father's morning, built as the pack's level builds it: the handler disabled on its
// object, the countdown on the timer, the entering, exit and stay volumes.
class FathersMorning : public Scripting {
protected:
    // Chooses level 1 of mode 3 before loading, because the morning starts only on that level. The
    // tests then differ just in which volumes the cat enters and leaves.
    void SetUp() override {
        Prefs::SetInt("Selected_level_mode3", 1);
        c = LoadAndStart();
        auto* holder = Obj("DadHandler");
        dad = holder->AddComponent<Level1_Dad_Handler>();
        // The holder stays active and only the component is off, so the entering trigger can start
        // the morning by enabling it.
        dad->setEnabled(false);
        // Only the first scene starts active, so a later scene found active must have been
        // switched on by the handler.
        for (int i = 1; i <= 6; ++i) scenes.push_back(Obj("Scene" + std::to_string(i), i == 1));
        dad->scene1 = Ref<GameObject>(scenes[0]);
        dad->scene2 = Ref<GameObject>(scenes[1]);
        dad->scene3 = Ref<GameObject>(scenes[2]);
        dad->scene4 = Ref<GameObject>(scenes[3]);
        dad->scene5 = Ref<GameObject>(scenes[4]);
        dad->scene6 = Ref<GameObject>(scenes[5]);
        dad->dad_sleep = Ref<GameObject>(Obj("Sleeping"));
        dad->AI_dad = Ref<GameObject>(Obj("DadAI", false));
        dad->dad_cam = Ref<GameObject>(Obj("DadCam", false));
        auto* at = Obj("DadStart");
        // A place away from the origin, so the check on the father's position cannot pass by
        // default.
        at->transform()->setPosition(Vec3(3, 0, 4));
        dad->position = Ref<Transform>(at->transform());
        dad->wait1 = dad->wait2 = dad->wait3 = dad->wait4 = dad->wait5 = 1;  // step 8 at 7.2 s
        // wait6 separates scene 5 from scene 6 and wait7 separates scene 6 from completion, which
        // puts the win at 7.2 + 1 + 2 = 10.2 s.
        dad->wait6 = 1;
        dad->wait7 = 2;
        timer = Obj("Timer", false);
        auto* t = timer->AddComponent<TimeScript>();
        // Twenty seconds is well beyond step 8 at 7.2 s, so the countdown cannot decide the level
        // before the father's branch is chosen.
        t->TimerVal = 20;
        t->setEnabled(false);
        dad->timer = Ref<GameObject>(timer);
        auto* enter = Obj("EnterTrigger")->AddComponent<entering_trigger>();
        enter->dad_handler = Ref<GameObject>(holder);
        enter->timer = Ref<GameObject>(timer);
        entering = enter;
        auto* leave = Obj("ExitTrigger");
        leave->AddComponent<BoxCollider>()->isTrigger = true;
        exit = leave->AddComponent<exit_trigger>();
        exit->dad_handler = Ref<GameObject>(holder);
        exit->timer = Ref<GameObject>(timer);
        stay = Obj("StayTrigger")->AddComponent<stay_trigger>();
        cat = Visitor();
    }
    Gameplay_Script_Handler* c = nullptr;
    Level1_Dad_Handler* dad = nullptr;
    entering_trigger* entering = nullptr;
    exit_trigger* exit = nullptr;
    stay_trigger* stay = nullptr;
    GameObject* timer = nullptr;
    Collider* cat = nullptr;
    // Holds scene 1 at index 0, so scenes[4] is scene 5 and scenes[5] is scene 6.
    std::vector<GameObject*> scenes;
};

// The cat leaves at 2.1 s, which sets isOut and stops the countdown at once, but the win waits for
// step 8, where the handler picks the branch.
TEST_F(FathersMorning, LeavingBeforeStepEightWinsAfterTheLastTwoWaits) {
    entering->OnTriggerEnter(cat);
    EXPECT_TRUE(dad->enabled());
    EXPECT_TRUE(timer->activeSelf());
    EXPECT_TRUE(timer->GetComponent<TimeScript>()->enabled());
    Seconds(2.1);
    EXPECT_TRUE(scenes[1]->activeSelf()) << "awake: scene 2";
    exit->OnTriggerEnter(cat);
    EXPECT_TRUE(dad->isOut);
    EXPECT_FALSE(timer->activeSelf());
    Seconds(5.2);  // step 8 at 7.2 s: scene 5, then scene 6 a second later
    EXPECT_TRUE(scenes[4]->activeSelf());
    Seconds(1);
    EXPECT_TRUE(scenes[5]->activeSelf());
    EXPECT_EQ(c->gameState, GameState::Started);
    // Brings the total to 10.35 s, past the win at 10.2 s; at 8.3 s, one check earlier, the level
    // was still running.
    Seconds(2.05);
    EXPECT_EQ(c->gameState, GameState::Finished);
    EXPECT_FALSE(dad->AI_dad->activeSelf());
}

// The cat is inside the stay volume when step 8 comes and has not passed the exit, so the father
// is placed at his start position and his camera goes on.
TEST_F(FathersMorning, StayingInsideHandsTheLevelToTheFathersAI) {
    entering->OnTriggerEnter(cat);
    stay->OnTriggerEnter(cat);
    Seconds(7.3);
    EXPECT_TRUE(dad->AI_dad->activeSelf());
    EXPECT_TRUE(dad->dad_cam->activeSelf());
    EXPECT_EQ(dad->AI_dad->transform()->position(), Vec3(3, 0, 4));
    EXPECT_FALSE(timer->activeSelf()) << "the countdown stops";
    // Reaches 27.3 s in all, far past the 20 s countdown. The level still running proves the
    // countdown really stopped and was not merely hidden.
    Seconds(20);
    EXPECT_EQ(c->gameState, GameState::Started) << "the father's AI decides now";
}

// Leaving the stay volume without crossing the exit sets neither outcome, so step 8 changes
// nothing and the countdown goes on. The waits add up to 20.3 s, just past its 20 s.
TEST_F(FathersMorning, OutsideBothVolumesTheCountdownFailsTheLevel) {
    entering->OnTriggerEnter(cat);
    stay->OnTriggerEnter(cat);
    stay->OnTriggerExit(cat);
    Seconds(7.3);
    EXPECT_FALSE(dad->AI_dad->activeSelf());
    EXPECT_TRUE(timer->activeSelf());
    Seconds(13);
    EXPECT_TRUE(c->level_fail->activeSelf());
}

TEST_F(FathersMorning, OtherLevelsOfTheModeDoNotStartTheMorning) {
    // Changed after SetUp has loaded level 1, and still obeyed, so the trigger goes by the stored
    // choice at the time the cat enters.
    Prefs::SetInt("Selected_level_mode3", 4);
    entering->OnTriggerEnter(cat);
    EXPECT_FALSE(dad->enabled());
    EXPECT_FALSE(timer->activeSelf());
    EXPECT_FALSE(entering->gameObject()->activeSelf()) << "the trigger is spent either way";
}

TEST_F(Scripting, MotherReachingTheEndFailsUnlessTheLevelWasCompleted) {
    // Both orders run in one test, each on a freshly loaded level. Without completion the mother's
    // arrival ends the level and no cut scene plays; after complete_level the cut scene plays and
    // the state stays Started.
    for (bool completedFirst : {false, true}) {
        SCOPED_TRACE(completedFirst);
        auto* c = LoadAndStart();
        auto* end = Obj("End")->AddComponent<Level_End>();
        auto* cut = Obj("EndCut", false);
        end->cutsceneComplete = Ref<GameObject>(cut);
        if (completedFirst) end->complete_level();
        end->OnTriggerEnter(Visitor("Player"));  // only the mother counts
        EXPECT_EQ(c->gameState, GameState::Started);
        end->OnTriggerEnter(Visitor("Mom_AI", "Mum"));
        Frames(2);
        EXPECT_EQ(cut->activeSelf(), completedFirst);
        EXPECT_EQ(c->gameState, completedFirst ? GameState::Started : GameState::Finished);
    }
}

// The button holds one current script, taken over by whichever was activated last. Nothing is
// stacked: when the current one goes away, the button does not return to an earlier one.
TEST_F(Scripting, ActionButtonPerformsTheScriptActivatedLast) {
    auto* a = Obj("A", false);
    auto* b = Obj("B", false);
    a->AddComponent<action_Script>();
    b->AddComponent<action_Script>();
    auto* button = Obj("Button")->AddComponent<Action_manager>();
    // Each list switches on an object of its own, so the test sees which one ran.
    auto* aOn = Obj("AOn", false);
    auto* bOn = Obj("BOn", false);
    // Each entry names a target object, a method and its argument, so pressing the button switches
    // that object on by name.
    a->GetComponent<action_Script>()->OtherFunctions.calls.push_back({Ref<Object>(aOn), "SetActive", ActionArg(true)});
    b->GetComponent<action_Script>()->OtherFunctions.calls.push_back({Ref<Object>(bOn), "SetActive", ActionArg(true)});
    button->Button_action_clicked();  // no script yet: nothing happens
    a->SetActive(true);
    b->SetActive(true);
    button->Button_action_clicked();
    EXPECT_TRUE(bOn->activeSelf());
    EXPECT_FALSE(aOn->activeSelf());
    // A is still active here, yet the next click must not run it.
    b->SetActive(false);
    button->Button_action_clicked();
    EXPECT_FALSE(aOn->activeSelf()) << "deactivating the current script leaves the button with none";
    // Activating an object that is already active would change nothing, so A goes off and on again
    // to become the current script.
    a->SetActive(false);
    a->SetActive(true);
    button->Button_action_clicked();
    EXPECT_TRUE(aOn->activeSelf());
}

TEST_F(Scripting, TutorialShowsOnTheFirstStartOnly) {
    // The second round makes a new object with the same index. Only the stored value links the
    // two, under a key ending in that index, and it makes the second object switch itself off.
    for (bool expectShown : {true, false}) {
        auto* go = Obj("Tutorial");
        go->AddComponent<tutorial>()->tut_index = 2;
        Frames(1);
        EXPECT_EQ(go->activeSelf(), expectShown);
        EXPECT_EQ(Prefs::GetInt("tutorial2"), 1);
    }
}

// Each press hides the current prompt and shows the next one, and the last press switches off the
// whole tutorial object.
TEST_F(Scripting, ControlTutorialStepsThroughItsPrompts) {
    auto* go = Obj("Controls Tutorial", false);
    auto* t = go->AddComponent<TuturiolControls>();
    std::vector<GameObject*> p;
    // All five prompts start active, so the first check also proves that waking hides four of
    // them. Their order in the list fixes the digits below: "01000" means only Run is showing.
    for (const char* n : {"Stick", "Run", "Pick", "Hint", "Rotate"}) p.push_back(Obj(n));
    t->joiystic = Ref<GameObject>(p[0]);
    t->run = Ref<GameObject>(p[1]);
    t->pick = Ref<GameObject>(p[2]);
    t->hint = Ref<GameObject>(p[3]);
    t->rotate = Ref<GameObject>(p[4]);
    go->SetActive(true);
    auto shown = [&] {
        std::string s;
        for (auto* o : p) s += o->activeSelf() ? '1' : '0';
        return s;
    };
    EXPECT_EQ(shown(), "10000");
    t->joiysticepressed();
    EXPECT_EQ(shown(), "01000");
    t->runpressed();
    t->pickpressed();
    EXPECT_EQ(shown(), "00010");
    t->hintpressed();
    EXPECT_EQ(shown(), "00001");
    t->rotatepressed();
    EXPECT_FALSE(go->activeSelf());
}

TEST_F(Scripting, PerLevelSwitchNeverAppliesEntryZero) {
    GameConstants::CurrentModeID = 2;
    GameConstants::currentLevelNo = 3;
    auto* zeroProp = Obj("Zero");
    auto* matchProp = Obj("Match");
    auto* otherProp = Obj("Other");
    auto* go = Obj("Switch", false);
    auto* s = go->AddComponent<DisableObjectswithLevels>();
    // Each entry holds its objects, then the level, then the mode. This one matches level 3 of
    // mode 2 exactly, so only its place at index 0 keeps it from being applied.
    s->DisableObjectslevelwise.push_back({{Ref<GameObject>(zeroProp)}, 3, 2});
    s->DisableObjectslevelwise.push_back({{Ref<GameObject>(matchProp)}, 3, 2});
    // The right level in another mode: both numbers have to match before an entry applies.
    s->DisableObjectslevelwise.push_back({{Ref<GameObject>(otherProp)}, 3, 1});
    go->SetActive(true);
    Seconds(0.05);
    EXPECT_TRUE(matchProp->activeSelf()) << "waits 0.1 s first";
    // Brings the total to 0.15 s, past the 0.1 s wait that the check before it still fell within.
    Seconds(0.1);
    EXPECT_TRUE(zeroProp->activeSelf());
    EXPECT_FALSE(matchProp->activeSelf());
    EXPECT_TRUE(otherProp->activeSelf());
    ContentRules r;
    s->CheckRules(r);
    EXPECT_EQ(r.problems().size(), 1u) << "listing objects at entry 0 is a content mistake";
}

// Follows the hand-over in three stages: on entry the car freezes and the fade starts, by 0.85 s
// the walker stands at the drop-off point with the car controls off, and by 1.85 s the next step
// is on and both the fade and the stop are gone.
TEST_F(Scripting, GettingOutOfTheCarHandsOverToWalking) {
    auto* go = Obj("Car Stop");
    Obj("Marker")->transform()->SetParent(go->transform());
    auto* s = go->AddComponent<controls_switching>();
    auto* car = Obj("Car");
    auto* body = car->AddComponent<Rigidbody>();
    s->car = Ref<GameObject>(car);
    s->car_controls = Ref<GameObject>(Obj("CarControls"));
    s->car_cam = Ref<GameObject>(Obj("CarCam"));
    s->player = Ref<GameObject>(Obj("Walker", false));
    auto* cam = Obj("WalkerCam", false);
    Obj("Pivot")->transform()->SetParent(cam->transform());
    // Turned by 40 degrees beforehand, so the identity rotation at the end proves that the
    // hand-over resets the camera's pivot.
    cam->transform()->GetChild(0)->setLocalEulerAngles(Vec3(0, 40, 0));
    s->player_cam = Ref<GameObject>(cam);
    s->player_controls = Ref<GameObject>(Obj("WalkControls", false));
    s->fade_in_out = Ref<GameObject>(Obj("Fade", false));
    s->nextTrigger = Ref<GameObject>(Obj("NextStep", false));
    auto* at = Obj("GetOut");
    at->transform()->setPosition(Vec3(5, 0, 1));
    s->pos = Ref<Transform>(at->transform());
    s->OnTriggerEnter(Visitor());
    EXPECT_TRUE(body->isKinematic);
    EXPECT_TRUE(s->fade_in_out->activeSelf());
    Seconds(0.85);
    EXPECT_TRUE(s->player->activeSelf());
    EXPECT_FALSE(s->car_controls->activeSelf());
    EXPECT_EQ(s->player->transform()->position(), Vec3(5, 0, 1));
    Seconds(1);
    EXPECT_TRUE(s->nextTrigger->activeSelf());
    EXPECT_FALSE(s->fade_in_out->activeSelf());
    EXPECT_FALSE(go->activeSelf());
    EXPECT_EQ(cam->transform()->GetChild(0)->localRotation(), QuatIdentity());
}

// The second activation must not log the mistake again, so an object that is switched on and off
// repeatedly does not flood the log. The bad wait is set while the object is still inactive,
// before the first waking.
TEST_F(Scripting, ContentMistakesAreLoggedOnceWhenTheComponentWakes) {
    auto* go = Obj("Step", false);
    auto* h = go->AddComponent<object_handler>();
    h->wait1 = -1;
    go->SetActive(true);
    go->SetActive(false);
    go->SetActive(true);
    EXPECT_EQ(logs.count("wait1 is below 0"), 1);
}

}  // namespace
}  // namespace tabby::game::testing

namespace tabby::game::testing {
namespace {

// Opens a pack from memory and runs the checker on its data alone, with no level loaded. The
// expected lines place a mistake by file, path from the root object and component type.
TEST(ScriptingContent, TheCheckerNamesTheFileThePlaceAndTheMistake) {
    ContentPack pack;
    ContentReport r;
    // The Enter reference does resolve, but to Step, which carries an object_handler and no
    // Level1_Dad_Handler. That is reported apart from a reference left empty, such as timer.
    ASSERT_TRUE(pack.OpenInMemory({{"scenes.json", R"({"scenes": {"0": "s.json"}})"}, {"s.json", R"({"objects": [
      {"name": "Morning", "children": [
        {"name": "Step", "components": [{"type": "object_handler", "fields": {"wait2": -1}}]},
        {"name": "Dad", "components": [{"type": "Level1_Dad_Handler", "fields": {"wait5": -2}}]},
        {"name": "Enter", "components": [{"type": "entering_trigger", "fields": {"dad_handler": "Morning/Step"}}]},
        {"name": "Props", "components": [{"type": "DisableObjectswithLevels", "fields": {"DisableObjectslevelwise": [
          {"disableobjects": ["Morning/Step"], "levelno": 1, "modeno": 3}]}}]}
      ]}
    ]})"}},
                                  r));
    pack.Check(r);
    // Each line is searched for as part of the report, so their order and any further findings do
    // not matter.
    for (const char* expected : {
             "s.json: Morning/Step object_handler: wait2 is below 0",
             "s.json: Morning/Dad Level1_Dad_Handler: wait5 is below 0",
             "Level1_Dad_Handler: required reference scene1 is empty",
             "s.json: Morning/Enter entering_trigger: required reference timer is empty",
             "dad_handler has no Level1_Dad_Handler",
             "s.json: Morning/Props DisableObjectswithLevels: DisableObjectslevelwise[0] lists objects",
         })
        EXPECT_TRUE(r.Contains(expected)) << expected << "\n" << r.ToString();
}

}  // namespace
}  // namespace tabby::game::testing

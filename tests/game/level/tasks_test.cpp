// Destruction tasks: hits, the task list, pickups and hit counters.
#include "engine/physics/box_collider.h"
#include "game/level/collision_handler.h"
#include "game/level/collison_count.h"
#include "game/level/object_type.h"
#include "level_fixture.h"

namespace tabby::game::testing {
namespace {

// Drives the task list of a destruction level from its set-up to the completed level. Loading
// creates the definition and its rows; hits then reach ExecuteTask, directly or through a pickup's
// collision handler, which raises a task's count and updates its row. When the last open task is
// done the controller finishes the level, and its panel follows after a delay. Tests with their
// own task list or scene objects must set them before the load, because the rows and switched
// objects come from there.
class Tasks : public LevelTest {
protected:
    Level_Model_Destruction* Definition() const { return Level_Model_Destruction::instance.get(); }
    // Destroyed objects stay under their parent until the frame ends. Rows already marked for
    // destruction are left out, since otherwise a rebuilt list would be counted together with the
    // old one.
    std::vector<GameObject*> Rows() const {
        std::vector<GameObject*> out;
        for (auto* t : world.Find("TaskRows")->transform()->children())
            if (!t->gameObject()->IsDestroyPending()) out.push_back(t->gameObject());
        return out;
    }
    static std::string RowText(GameObject* row, const char* child) {
        return row->transform()->Find(child)->gameObject()->GetComponent<Text>()->text;
    }
    static bool RowDone(GameObject* row) { return row->transform()->Find("RowDone")->gameObject()->activeSelf(); }
    static float RowFill(GameObject* row) {
        return row->transform()->Find("RowFill")->gameObject()->GetComponent<Image>()->fillAmount;
    }
};

TEST(TaskTypes, ObjectiveTextsAndOutOfRange) {
    EXPECT_EQ(ObjectiveTextOf(Task_Type::Break_Boxes), "Break the boxes");
    EXPECT_EQ(ObjectiveTextOf(Task_Type::Break_plates), "Break Plates");
    EXPECT_EQ(ObjectiveTextOf(Task_Type::hit_tunnels), "hit cement Pipes");
    EXPECT_EQ(ObjectiveTextOf(Task_Type::Sit_on_Swings), "Take Swings Rides");
    // 33 is the last kind with a text. The neighbours outside the range, 34 and -1, return an
    // empty text and do not read past the table.
    EXPECT_EQ(ObjectiveTextOf(33), "Take Swings Rides");
    EXPECT_EQ(ObjectiveTextOf(34), "");
    EXPECT_EQ(ObjectiveTextOf(-1), "");
}

TEST_F(Tasks, TheLevelStartBuildsOneRowPerTask) {
    LoadAndStart();
    auto rows = Rows();
    ASSERT_EQ(rows.size(), 2u);
    EXPECT_EQ(RowText(rows[0], "RowText"), "Break Plates");
    EXPECT_EQ(RowText(rows[0], "RowProgress"), "0/3");
    EXPECT_EQ(RowText(rows[1], "RowText"), "Hit Vase");
    EXPECT_EQ(RowText(rows[1], "RowProgress"), "0/2");
    EXPECT_FALSE(RowDone(rows[0]));
    EXPECT_EQ(Controller()->taskclone.size(), 2u);
    EXPECT_EQ(world.Find("TasksPanel")->GetComponent<ListCreator>()->numberOfItems, 2);

    // Building again leaves only the rows of the second build.
    Definition()->ShowTaskObjectives();
    // The frame lets the rows of the first build disappear. The controller's list still holds two
    // entries, so a rebuild replaces them instead of appending, and each task's objective must
    // point to its new row for later hits to show.
    Frames(1);
    EXPECT_EQ(Rows().size(), 2u);
    EXPECT_EQ(Controller()->taskclone.size(), 2u);
    EXPECT_EQ(Definition()->Tasks[0].objective->gameObject(), Rows()[0]);
}

TEST_F(Tasks, FiveHitsOverTwoTasksCompleteTheLevelOnceAtTheFifth) {
    // An empty wallet makes the payout readable: one completion leaves 500, and a second one would
    // raise it. The same value is checked again after an extra hit on the finished level.
    MakeWallet(0);
    auto* c = LoadAndStart();
    auto* def = Definition();
    const int plates = int(Task_Type::Break_plates), vase = int(Task_Type::Break_Vase);
    // Four hits in turn give plates 2 of 3 and vases 2 of 2. One task is complete, but the level
    // keeps running because a plate is still missing.
    for (int kind : {plates, vase, plates, vase}) def->ExecuteTask(kind);
    EXPECT_EQ(c->gameState, GameState::Started);
    auto rows = Rows();
    EXPECT_EQ(RowText(rows[0], "RowProgress"), "2/3");
    EXPECT_NEAR(RowFill(rows[0]), 2.f / 3.f, 1e-6);
    EXPECT_TRUE(def->Tasks[1].isCompleted);
    EXPECT_TRUE(RowDone(rows[1]));

    def->ExecuteTask(plates);  // the fifth hit completes the level
    EXPECT_EQ(c->gameState, GameState::Finished);
    EXPECT_EQ(Prefs::GetInt("totalCoins_Earned"), 500) << "level_complete_dailoug ran once";
    EXPECT_EQ(RowText(rows[0], "RowProgress"), "3/3");
    // Completion marks every task not done again; the completing row's mark goes out at once.
    EXPECT_FALSE(def->Tasks[0].isCompleted);
    EXPECT_FALSE(RowDone(rows[0]));
    EXPECT_TRUE(RowDone(rows[1]));
    def->ExecuteTask(plates);
    EXPECT_EQ(Prefs::GetInt("totalCoins_Earned"), 500);

    Seconds(1.9);
    EXPECT_FALSE(c->level_complete->activeSelf());
    Seconds(0.2);
    EXPECT_TRUE(c->level_complete->activeSelf()) << "after the 2 s delay";
    EXPECT_TRUE(def->Tasks.empty()) << "the switched-off level drops its tasks";
    // The task list is empty by now, so this call has nothing to match. The single completion
    // event shows that neither late hit finished the level again.
    def->ExecuteTask(vase);  // later hits find nothing
    EXPECT_EQ(CountEvent("Level_Completed_modeone_1"), 1);
}

TEST_F(Tasks, TwoTasksOfOneKindCountForTheFirstOnly) {
    tasks = {{Task_Type::Break_cups, 2}, {Task_Type::Break_cups, 2}, {Task_Type::Break_lamp, 1}};
    LoadAndStart();
    auto* def = Definition();
    // The first task takes two of the four hits and is complete; the other two are not passed on
    // to the second task of the same kind, which stays at 0. The level therefore cannot be
    // finished by hits on cups alone.
    for (int i = 0; i < 4; ++i) def->ExecuteTask(int(Task_Type::Break_cups));
    EXPECT_EQ(def->Tasks[0].currentTask, 2);
    EXPECT_TRUE(def->Tasks[0].isCompleted);
    EXPECT_EQ(def->Tasks[1].currentTask, 0);
    def->ExecuteTask(int(Task_Type::Hit_Ball));  // a kind no task has
    EXPECT_EQ(Controller()->gameState, GameState::Started);
}

TEST_F(Tasks, TheLevelStartSwitchesTaskObjects) {
    GameObject* breakables = nullptr;
    extraSetup = [&](World& w, Gameplay_Script_Handler& c) {
        c.taskObjects.push_back(Ref<GameObject>(w.CreateObject("OtherLevelsProps")));
        breakables = w.CreateObject("Plates");
        breakables->SetActive(false);
        auto* def = c.Modes[0]->transform()->GetChild(1)->gameObject()->GetComponent<Level_Model_Destruction>();
        def->Tasks[0].TaskObject = Ref<GameObject>(breakables);
    };
    Load();
    EXPECT_FALSE(world.Find("OtherLevelsProps"));
    EXPECT_TRUE(breakables->activeSelf());
}

TEST_F(Tasks, PickupsCountPayAndShowThePopUpForTheFirstThreeTaskKindsOnly) {
    // Every task needs five hits, more than this test makes, so no pickup can complete a task or
    // end the level while the totals are checked.
    tasks = {
        {Task_Type::Break_Boxes, 5}, {Task_Type::Break_Vase, 5}, {Task_Type::Hit_Ball, 5}, {Task_Type::Pop_Balloon, 5}};
    auto* c = LoadAndStart();
    auto* playerGo = world.CreateObject("Cat");
    playerGo->SetActive(false);
    auto* handler = playerGo->AddComponent<CollisionHandler>();
    auto* coinTemplate = world.CreateObject("CoinPopUp");
    coinTemplate->SetActive(false);
    auto* coinPanel = world.CreateObject("CoinPanel");
    handler->Coin_Anim = Ref<GameObject>(coinTemplate);
    handler->Coin_Panel = Ref<GameObject>(coinPanel);
    playerGo->SetActive(true);
    EXPECT_EQ(handler->totalCoins, 500);
    EXPECT_EQ(handler->levelCoins, 0);
    EXPECT_EQ(c->Total_Coins->text, "500") << "the starting totals show before the first pickup";
    EXPECT_EQ(c->Level_Coins->text, "0");

    // Builds one pickup and hands its collider straight to the handler, so no physics step is
    // needed. The marker component carries the task kind and the reward, and the child stands for
    // the visible part that disappears later.
    auto pickup = [&](Task_Type kind, int reward) {
        auto* go = world.CreateObject("Pickup");
        world.CreateObject("Visible", go->transform());
        auto* ot = go->AddComponent<ObjectType>();
        ot->task_Type = int(kind);
        ot->Reward = reward;
        auto* col = go->AddComponent<BoxCollider>();
        col->isTrigger = true;
        handler->OnTriggerEnter(col);
        return go;
    };
    auto popUps = [&] { return c->Slogan_panel->transform()->childCount(); };

    // A reward of 10 takes the total from 500 to 510 and the level's coins from 0 to 10. The
    // collider is switched off in the same call, so physics cannot report this pickup again.
    GameObject* first = pickup(Task_Type::Break_Vase, 10);
    EXPECT_EQ(popUps(), 1);
    EXPECT_EQ(c->Total_Coins->text, "510");
    EXPECT_EQ(c->Level_Coins->text, "10");
    EXPECT_FALSE(first->GetComponent<BoxCollider>()->enabled());
    EXPECT_EQ(coinPanel->transform()->childCount(), 1);
    pickup(Task_Type::Hit_Ball, 10);
    EXPECT_EQ(c->Total_Coins->text, "520");
    EXPECT_EQ(c->Level_Coins->text, "20");
    EXPECT_EQ(popUps(), 2);
    EXPECT_FALSE(c->Slogan_panel->transform()->GetChild(0)->gameObject()->activeSelf())
        << "the previous pop-up is switched off";

    pickup(Task_Type::Pop_Balloon, 0);  // the fourth task's kind: counted, no pop-up, no pay
    EXPECT_EQ(popUps(), 2);
    EXPECT_EQ(Definition()->Tasks[3].currentTask, 1);
    EXPECT_EQ(c->Level_Coins->text, "20");
    // The totals on screen have changed, but nothing has been written to this stored key: the
    // coins collected so far are not saved under it during the level.
    EXPECT_FALSE(Prefs::HasKey("Coins"));

    // The same object counts once; an object without a marker is ignored.
    handler->OnTriggerEnter(first->GetComponent<BoxCollider>());
    EXPECT_EQ(Definition()->Tasks[1].currentTask, 1);
    auto* plain = world.CreateObject("Wall")->AddComponent<BoxCollider>();
    handler->OnTriggerEnter(plain);
    EXPECT_EQ(handler->levelCoins, 20);

    // The visible part of a paid pickup goes 0.5 s of real time later.
    Time::setTimeScale(0.001f);
    // No time has passed since the pickup, so the child is still visible. At this time scale the
    // 0.55 s below would be about 0.0006 s of game time, so the wait has to run on real time.
    EXPECT_TRUE(first->transform()->GetChild(0)->gameObject()->activeSelf());
    Seconds(0.55);
    EXPECT_FALSE(first->transform()->GetChild(0)->gameObject()->activeSelf());
}

TEST_F(Tasks, AHitCounterReportsUpToItsMaximum) {
    auto* c = LoadAndStart();
    auto* box = world.CreateObject("Sofa")->AddComponent<Collison_count>();
    box->Destroy_point = 5;
    auto* playerCol = world.CreateObject("Cat")->AddComponent<BoxCollider>();
    playerCol->gameObject()->setTag("Player");
    auto* otherCol = world.CreateObject("Dog")->AddComponent<BoxCollider>();
    box->OnTriggerEnter(otherCol);  // not the player
    EXPECT_EQ(box->Count, 0);
    // Four player hits leave the count at its maximum of 3, because the last one is ignored. With
    // 5 points per hit the total is 3 x 5 = 15, where counting all four would give 20.
    for (int i = 0; i < 4; ++i) box->OnTriggerEnter(playerCol);
    EXPECT_EQ(box->Count, 3);
    EXPECT_TRUE(box->isDestroyed);
    EXPECT_EQ(box->NameofObj, "Sofa");
    EXPECT_EQ(c->Total_point_dummy, 15);
    EXPECT_EQ(c->Total_count_collisons->text, "Sofa 3 X ");
    EXPECT_EQ(c->Main_Total_count_collisons->text, "15");
    EXPECT_TRUE(c->Hit_count_Object->activeSelf());
    EXPECT_TRUE(c->Total_count_collisons->gameObject()->activeSelf());
}

}  // namespace
}  // namespace tabby::game::testing

// The activity scenes of story levels, each played against the gameplay controller: the eat
// meter held and released, the cook button during a step wait, the shop's budget, the goals.
#include "../../level/level_fixture.h"
#include "engine/physics/rigidbody.h"
#include "engine/physics/sphere_collider.h"
#include "engine/ui/button.h"
#include "engine/ui/slider.h"
#include "game/minigames/activities/ball_shoot.h"
#include "game/minigames/activities/breakfast_cooking_scene.h"
#include "game/minigames/activities/eating_mechanism.h"
#include "game/minigames/activities/goal_counter.h"
#include "game/minigames/activities/online_shopping_scene.h"

namespace tabby::game::testing {
namespace {

// Plays the eating, cooking, shopping and ball activities by calling the methods their buttons and
// triggers would call, then reads the outcome from scene objects, the controller's gameState and
// the logged events. Each test starts the level first, through LoadAndStart, so a controller is
// there to be finished. Eating, cooking, shop and goal components are added to an inactive object,
// get their references, and are activated last, so their start-up code meets filled fields. Frames
// and Seconds move the clock, and waits are often bracketed: still Started just before the limit,
// Finished just after it.
class Activities : public LevelTest {
protected:
    GameObject* Obj(const std::string& name, bool active = true, Transform* parent = nullptr) {
        auto* go = world.CreateObject(name, parent);
        go->SetActive(active);
        return go;
    }
};

TEST_F(Activities, EatMeterFreezesWhenReleasedAndCompletesOnceWhenFull) {
    auto* c = LoadAndStart();
    auto* go = Obj("Eating", false);
    auto* eat = go->AddComponent<eating_mechanism>();
    auto* sliderObj = Obj("Meter", false);
    auto* slider = sliderObj->AddComponent<Slider>();
    eat->task_slider = Ref<GameObject>(sliderObj);
    eat->press_button = Ref<GameObject>(Obj("Hold", false));
    auto* anim = Obj("Cat Eating")->AddComponent<Animator>();
    eat->animators = {Ref<Animator>(anim)};
    // The slider and the hold button were created inactive, so finding them active after this line
    // proves that the activity itself turned them on.
    go->SetActive(true);
    EXPECT_TRUE(sliderObj->activeSelf());
    EXPECT_TRUE(eat->press_button->activeSelf());
    eat->Set_val(1);
    // 200 held frames bring the meter to 0.5, so a frame adds 0.0025 and a full meter needs 400
    // held frames.
    Frames(200);
    EXPECT_NEAR(slider->value, 0.5f, 1e-4);
    EXPECT_FLOAT_EQ(anim->speed, 0.7f);
    eat->Set_val(0);
    Frames(30);
    EXPECT_NEAR(slider->value, 0.5f, 1e-4) << "released: the meter keeps its value";
    EXPECT_EQ(anim->speed, 0.f) << "and the eating freezes";
    eat->Set_val(1);
    // From 0.5 the meter needs 200 more frames. The other 60 run with the button still held on a
    // full meter, where 0.5 + 260 x 0.0025 would give 1.15: the value has to stop at 1 and the
    // level must not complete again on each frame.
    Frames(260);  // past full
    EXPECT_EQ(slider->value, 1.f);
    EXPECT_EQ(c->gameState, GameState::Finished);
    // The state is already Finished here; the panel is checked only after another second, so the
    // test does not require it to appear at once.
    Seconds(1);
    EXPECT_TRUE(c->level_complete->activeSelf());
    EXPECT_EQ(CountEvent("Level_Completed_modeone_1"), 1) << "completed once";
}

TEST_F(Activities, CookButtonsFollowTheStepsAndTheLastOneEndsTheLevel) {
    auto* c = LoadAndStart();
    auto* go = Obj("Kitchen", false);
    auto* cook = go->AddComponent<Breakfast_cooking_scene>();
    std::vector<GameObject*> foods, buttons;
    for (int i = 0; i < 4; ++i) {
        // Foods and cook buttons start hidden, so each one seen active later was shown by the
        // activity and not by the setup.
        foods.push_back(Obj("Food" + std::to_string(i), false));
        buttons.push_back(Obj("Cook" + std::to_string(i), false));
        cook->cook_button.emplace_back(buttons.back());
    }
    cook->food1 = Ref<GameObject>(foods[0]);
    cook->food2 = Ref<GameObject>(foods[1]);
    cook->food3 = Ref<GameObject>(foods[2]);
    cook->food4 = Ref<GameObject>(foods[3]);
    cook->scene1 = Ref<GameObject>(Obj("Stove"));
    cook->scene2 = Ref<GameObject>(Obj("Table", false));
    // One second per step, so the 1.05 s runs below end just past a step wait.
    cook->wait1 = 1;
    cook->wait2 = 0;
    go->SetActive(true);
    EXPECT_TRUE(buttons[0]->activeSelf());
    cook->cooking_button();
    EXPECT_TRUE(foods[0]->activeSelf());
    EXPECT_FALSE(buttons[0]->activeSelf());
    cook->cooking_button();  // during the step wait: the button is hidden, nothing cooks
    EXPECT_FALSE(foods[1]->activeSelf());
    // The count moves when the wait ends, not on the press: it is still 0 here and becomes 1 after
    // 1.05 s, when the second button appears.
    EXPECT_EQ(cook->count, 0);
    Seconds(1.05);
    EXPECT_EQ(cook->count, 1);
    EXPECT_TRUE(buttons[1]->activeSelf());
    for (int step = 1; step < 4; ++step) {
        cook->cooking_button();
        EXPECT_TRUE(foods[size_t(step)]->activeSelf());
        EXPECT_FALSE(buttons[size_t(step)]->activeSelf());
        // No step wait after the fourth press: it starts the final wait, and time spent here would
        // be taken from the 2.9 s measured below.
        if (step < 3) Seconds(1.05);
    }
    // With wait1 = 1 the final wait is 3 s, so 2.9 s falls just short of it and the extra 0.2 s
    // passes it.
    Seconds(2.9);
    EXPECT_EQ(c->gameState, GameState::Started) << "the final wait is wait1 + 2 s";
    Seconds(0.2);
    EXPECT_FALSE(cook->scene1->activeSelf());
    EXPECT_TRUE(cook->scene2->activeSelf());
    EXPECT_EQ(c->gameState, GameState::Finished);
}

// A shop with three items, built fresh for each test. The five screens start inactive, so a test
// can tell which of them the shop opened.
class Shopping : public Activities {
protected:
    void SetUp() override {
        c = LoadAndStart();
        auto* go = Obj("Shop", false);
        shop = go->AddComponent<online_shopping_scene>();
        for (int i = 0; i < 3; ++i) {
            auto* item = Obj("Item" + std::to_string(i));
            auto* image = item->AddComponent<Image>();
            item->AddComponent<Button>();
            // Each item has a button on itself and another on its first child. A purchase has to
            // disable both, and the test finds this one through GetChild(0), so it must stay the
            // first child.
            Obj("Add", true, item->transform())->AddComponent<Button>();
            shop->items.emplace_back(image);
        }
        shop->items_count = Ref<Text>(Obj("Count")->AddComponent<Text>());
        shop->money_count = Ref<Text>(Obj("Money")->AddComponent<Text>());
        auto* chosen = Obj("Chosen");
        chosen->AddComponent<Image>();
        shop->item = Ref<GameObject>(chosen);
        for (auto* f :
             {&shop->purchase_screen, &shop->purchased, &shop->out_of_balance, &shop->shopping_screen, &shop->buy_more})
            *f = Ref<GameObject>(Obj("Screen", false));
        go->SetActive(true);
    }
    // The shop keeps its items as Image references; the item's own Button sits on the same object.
    Button* ItemButton(int i) const { return shop->items[size_t(i)]->gameObject()->GetComponent<Button>(); }
    Gameplay_Script_Handler* c = nullptr;
    online_shopping_scene* shop = nullptr;
};

TEST_F(Shopping, TwoPurchasesSpendTheBudgetAndCloseTheShop) {
    EXPECT_TRUE(shop->shopping_screen->activeSelf());
    shop->select_item(1);
    EXPECT_TRUE(shop->purchase_screen->activeSelf());
    shop->buy_button();
    // The first purchase leaves 10 and the second takes those 10. The item count falls with the
    // money, 1 and then 0, so it tells what can still be bought, not what has been bought.
    EXPECT_EQ(shop->money_count->text, "10$");
    EXPECT_EQ(shop->items_count->text, "1");
    EXPECT_FALSE(ItemButton(1)->interactable);
    EXPECT_FALSE(shop->items[1]->transform()->GetChild(0)->gameObject()->GetComponent<Button>()->interactable);
    Seconds(1.05);
    EXPECT_TRUE(shop->buy_more->activeSelf());
    // By 3.05 s after the purchase the purchase screen has closed again, so the next selection
    // starts from a settled shop.
    Seconds(2);
    EXPECT_FALSE(shop->purchase_screen->activeSelf());
    // The same item again: it cannot be bought twice, and the money stays.
    shop->select_item(1);
    shop->buy_button();
    EXPECT_EQ(shop->money, 10);
    shop->select_item(2);
    shop->buy_button();
    EXPECT_EQ(shop->money_count->text, "0$");
    EXPECT_EQ(shop->items_count->text, "0");
    // Spending the last money ends the shop in two stages: the out-of-balance notice is up by 1.05
    // s while the level still runs, and the level is finished by 2.05 s.
    Seconds(1.05);
    EXPECT_TRUE(shop->out_of_balance->activeSelf());
    EXPECT_FALSE(shop->purchased->activeSelf());
    EXPECT_EQ(c->gameState, GameState::Started);
    Seconds(1);
    EXPECT_EQ(c->gameState, GameState::Finished);
}

TEST_F(Shopping, BuyingWithNoMoneyLeftShowsTheNoticeAndEndsTwoSecondsLater) {
    // Emptying the budget directly reaches the refusal without any purchase before it.
    shop->money = 0;
    shop->select_item(0);
    shop->buy_button();
    EXPECT_TRUE(shop->out_of_balance->activeSelf());
    // A refused purchase must leave the item selectable; only a successful one disables its
    // button.
    EXPECT_TRUE(ItemButton(0)->interactable);
    shop->buy_button();  // pressed again while closing: still one ending
    Seconds(1.9);
    EXPECT_EQ(c->gameState, GameState::Started);
    Seconds(0.2);
    EXPECT_EQ(c->gameState, GameState::Finished);
    // The event count shows what the state alone cannot: a second ending would also leave
    // gameState at Finished.
    EXPECT_EQ(CountEvent("Level_Completed_modeone_1"), 1);
}

// A kicker and a goal joined by a reference, with no real flight between them: the tests hand a
// ball's collider to the goal themselves, so scoring does not depend on physics.
class BallGame : public Activities {
protected:
    void SetUp() override {
        c = LoadAndStart();
        auto* templ = Obj("Ball", false);
        templ->setTag("Ball");
        templ->AddComponent<SphereCollider>();
        // No gravity here and zero Force below keep a shot ball from being driven anywhere, so it
        // cannot disturb the scoring calls.
        templ->AddComponent<Rigidbody>()->useGravity = false;
        auto* kicker = Obj("Kicker");
        // Must remain the kicker's first child: the last test looks it up with GetChild(0) to see
        // it hidden.
        Obj("Shoot Button", true, kicker->transform());
        shoot = kicker->AddComponent<Ball_Shoot>();
        shoot->Ball = Ref<GameObject>(templ);
        shoot->Spawn_point = Ref<Transform>(Obj("Spot")->transform());
        shoot->Force = 0;
        auto* cat = Obj("Kicking Cat");
        cat->AddComponent<Animator>();
        shoot->player = Ref<GameObject>(cat);
        auto* goalObj = Obj("Goal", false);
        goal = goalObj->AddComponent<Goal_Counter>();
        goal->Total_Goals = 3;
        goal->TotalScore_text = Ref<Text>(Obj("Total", false)->AddComponent<Text>());
        goal->Goals_text = Ref<Text>(Obj("Goals", false)->AddComponent<Text>());
        goal->Win_text = Ref<GameObject>(Obj("Win", false));
        goal->awesome = Ref<GameObject>(Obj("Awesome", false));
        // Through this reference the goal reaches Ball_ref, the latest ball shot, which need not
        // be the ball that scored.
        goal->ballshoot = Ref<Ball_Shoot>(shoot);
        goalObj->SetActive(true);
    }
    // Shoots and returns the new ball's collider. The next shot replaces Ball_ref, so a test that
    // needs an earlier ball must keep the collider returned here.
    Collider* Kick() {
        shoot->Shoot();
        return shoot->Ball_ref->GetComponent<Collider>();
    }
    Gameplay_Script_Handler* c = nullptr;
    Ball_Shoot* shoot = nullptr;
    Goal_Counter* goal = nullptr;
};

TEST_F(BallGame, AnEarlierBallCountsButTheLastOneShotIsRemoved) {
    EXPECT_EQ(goal->TotalScore_text->text, "3");
    EXPECT_TRUE(goal->Goals_text->gameObject()->activeSelf());
    Collider* first = Kick();
    // The second shot comes before the first ball scores, so the scoring ball and Ball_ref are
    // different objects.
    Collider* second = Kick();
    GameObject* secondBall = second->gameObject();
    EXPECT_EQ(shoot->Ball_ref.get(), secondBall);
    EXPECT_TRUE(shoot->player->GetComponent<Animator>()->history().back() == "SetTrigger:shoot");
    goal->OnTriggerEnter(first);
    Frames(1);
    EXPECT_EQ(goal->Goal, 1);
    EXPECT_FALSE(first->enabled()) << "the scoring ball counts once";
    EXPECT_FALSE(shoot->Ball_ref) << "the last ball shot is the one removed";
    // The scoring ball only loses its collider; its object is still there after the other ball has
    // gone.
    EXPECT_TRUE(first->gameObject() != nullptr);
    Seconds(1.55);
    EXPECT_EQ(goal->Goals_text->text, "1");
}

TEST_F(BallGame, ThirdGoalEndsTheLevelFiveSecondsLater) {
    for (int i = 0; i < 3; ++i) {
        goal->OnTriggerEnter(Kick());
        // No wait after the third goal, so the 4.9 s below are counted from that goal; 4.9 + 0.2
        // passes the five-second limit.
        if (i < 2) Seconds(5.5);  // each goal's routine has ended before the next one
    }
    EXPECT_FALSE(goal->Win_text->activeSelf());
    Seconds(4.9);
    EXPECT_EQ(c->gameState, GameState::Started);
    EXPECT_FALSE(goal->Win_text->activeSelf());
    Seconds(0.2);
    EXPECT_TRUE(goal->Win_text->activeSelf());
    EXPECT_FALSE(shoot->transform()->GetChild(0)->gameObject()->activeSelf()) << "the shoot button goes";
    EXPECT_EQ(c->gameState, GameState::Finished);
    EXPECT_EQ(goal->Goals_text->text, "3");
}

}  // namespace
}  // namespace tabby::game::testing

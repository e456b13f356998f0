// What levels use: the glasses choice (Glasses_Selection) and its echo (Glasses_Selector), the
// fetch list (Items) and the brief showing of an object (Show_item).
#include "customization_fixture.h"
#include "engine/anim/animator.h"
#include "game/customization/glasses_selection.h"
#include "game/customization/glasses_selector.h"
#include "game/customization/items.h"
#include "game/customization/show_item.h"

namespace tabby::game::testing {
namespace {

// Builds small scenes in code, drives the glasses, fetch and hint components in them, and checks
// the active flags, stored preferences and log lines they leave. The glasses choice writes the
// "glasses" preference on confirmation, and the selector reads that same key when its object is
// activated, so the preference is the only link between the two. Components that act on activation
// are placed on inactive objects, filled in, and then switched on. Timed effects are checked just
// before and just after their deadline.
class LevelChoices : public CustomizationTest {
protected:
    // The component goes onto an active object and gets its pairs and player afterwards, so the
    // tests rely on Click_band and Select_band reading these fields at the moment they are called.
    Glasses_Selection* MakeChoice(int pairs) {
        GameObject* go = Object("Glasses Choice");
        auto* g = go->AddComponent<Glasses_Selection>();
        g->glasses = Objects("pair", pairs);
        GameObject* cat = Object("Cat");
        cat->AddComponent<Animator>();
        g->player = Ref<GameObject>(cat);
        return g;
    }
};

TEST_F(LevelChoices, TryingGlassesOnShowsOnlyThatPairAndConfirmingEndsTheLevel) {
    Gameplay_Script_Handler* c = LoadAndStart();
    Glasses_Selection* choice = MakeChoice(4);
    choice->Click_band(2);
    EXPECT_EQ(Shown(choice->glasses), (std::vector<bool>{false, false, true, false}));
    choice->Click_band(1);
    EXPECT_EQ(Shown(choice->glasses), (std::vector<bool>{false, true, false, false}));
    choice->Select_band();
    EXPECT_EQ(Prefs::GetInt("glasses"), 1);
    EXPECT_FALSE(choice->gameObject()->activeSelf());
    const auto& history = choice->player->GetComponent<Animator>()->history();
    EXPECT_NE(std::find(history.begin(), history.end(), "SetTrigger:pose"), history.end());
    // 2.9 s and then 3.1 s bracket the 3 s delay. The wait has to survive Select_band switching
    // off the choice's own object.
    Seconds(2.9);
    EXPECT_FALSE(c->level_complete->activeSelf());
    Seconds(0.2);
    EXPECT_TRUE(c->level_complete->activeSelf()) << "the level-complete dialog 3 s after the choice";
}

TEST_F(LevelChoices, APairOutsideTheChoiceIsLoggedAndChangesNothing) {
    Glasses_Selection* choice = MakeChoice(2);
    choice->Click_band(0);
    // With two pairs the valid indices are 0 and 1, so 2 is the first one past the end and -1 the
    // first one below the start.
    for (int bad : {2, -1}) {
        choice->Click_band(bad);
        EXPECT_EQ(choice->glass, 0);
        EXPECT_EQ(Shown(choice->glasses), (std::vector<bool>{true, false}));
    }
    EXPECT_EQ(logs.count("Glasses_Selection: no entry"), 2);
}

TEST_F(LevelChoices, TheSelectorShowsTheStoredPairAndLeavesTheOthers) {
    struct Case {
        int stored;  // -1: no key
        std::vector<bool> shown;
    };
    // A missing key falls back to pair 0, 2 is the last valid index, and 7 is clamped to 2 with an
    // error logged.
    for (const Case& c :
         {Case{-1, {true, false, false}}, Case{2, {false, false, true}}, Case{7, {false, false, true}}}) {
        SCOPED_TRACE(c.stored);
        if (c.stored < 0)
            Prefs::DeleteKey("glasses");
        else
            Prefs::SetInt("glasses", c.stored);
        GameObject* go = Object("Selector", false);
        auto* s = go->AddComponent<Glasses_Selector>();
        s->glasses = Objects("worn", 3);
        go->SetActive(true);
        EXPECT_EQ(Shown(s->glasses), c.shown);
    }
    EXPECT_TRUE(logs.contains(LogLevel::Error, "7 is outside the list of 3"));

    auto* s = Object("Selector", false)->AddComponent<Glasses_Selector>();
    s->glasses = Objects("worn", 3);
    // Pair 0 is already on and pair 1 is stored, so both end up on: the selector adds the stored
    // pair without clearing the list first.
    s->glasses[0]->SetActive(true);
    Prefs::SetInt("glasses", 1);
    s->gameObject()->SetActive(true);
    EXPECT_EQ(Shown(s->glasses), (std::vector<bool>{true, true, false})) << "the others are not hidden";
}

TEST_F(LevelChoices, ItemsAreHandedOutInOrderAndPickingPastTheEndDoesNothing) {
    GameObject* go = Object("Fetch", false);
    auto* items = go->AddComponent<Items>();
    items->items = Objects("thing", 2);
    for (auto& i : items->items) i->SetActive(true);
    // A leftover index past the end shows that activation sets it back to 0.
    items->currentItemIndex = 5;
    go->SetActive(true);
    EXPECT_EQ(Items::instance.get(), items);
    EXPECT_EQ(items->GetItem(), items->items[0].get()) << "starts from the first on activation";
    items->PickItem();
    EXPECT_EQ(Shown(items->items), (std::vector<bool>{false, true}));
    EXPECT_EQ(items->GetItem(), items->items[1].get());
    items->PickItem();
    EXPECT_EQ(items->GetItem(), nullptr);
    // The second pick moved the index to 2, the size of the list. A third must leave it there, not
    // count on to 3.
    items->PickItem();
    EXPECT_EQ(items->currentItemIndex, 2);
}

TEST_F(LevelChoices, AnItemIsShownForThreeRealSecondsWhateverTheTimeScale) {
    // At this scale 3 s of game time would take 3000 real seconds, so the object being hidden
    // after 3.1 s means the wait ignores the time scale.
    Time::setTimeScale(0.001f);
    GameObject* go = Object("Hint", false);
    auto* show = go->AddComponent<Show_item>();
    show->item_toshow = Ref<GameObject>(Object("Shoe", false));
    go->SetActive(true);
    EXPECT_TRUE(show->item_toshow->activeSelf());
    Seconds(2.9);
    EXPECT_TRUE(show->item_toshow->activeSelf());
    Seconds(0.2);
    EXPECT_FALSE(show->item_toshow->activeSelf());
}

}  // namespace
}  // namespace tabby::game::testing

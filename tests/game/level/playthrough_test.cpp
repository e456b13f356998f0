// A whole destruction level, from the objective dialog to Next, on the headless clock: the
// player picks up the marked objects, the level completes and pays, the end-of-level sequence
// runs, and Next starts the following level. Buttons call the controller by name, as the
// scene's buttons do. Also: the content checks of the level components.
#include "engine/content/content_checks.h"
#include "engine/physics/box_collider.h"
#include "engine/ui/button.h"
#include "game/level/collision_handler.h"
#include "game/level/object_type.h"
#include "level_fixture.h"

namespace tabby::game::testing {
namespace {

class Playthrough : public LevelTest {
protected:
    // Binds the controller that exists at the moment of the call, so a button must be made after
    // Load, and made anew once another scene has brought its own controller.
    Button* MakeButton(const std::string& name, std::initializer_list<const char*> methods) {
        auto* b = world.CreateObject(name)->AddComponent<Button>();
        for (const char* m : methods) b->onClick.Add(Controller(), m);
        return b;
    }
};

// Runs as one continuous story: balance, flags and clock carry over from step to step, so a
// changed wait or an added step shifts the checks after it.
TEST_F(Playthrough, AWholeLevelFromTheObjectiveDialogToNext) {
    MakeAds();
    MakeWallet(0);
    auto* sound = MakeSoundManager();
    // The chosen level has to be stored before Load, because the scene picks its level from it
    // while starting.
    Prefs::SetInt("Selected_level_mode1", 1);
    auto* c = Load();
    AudioSource* music = sound->channel(SoundManager_Script::kMusicChannel);
    AudioSource* result = sound->channel(SoundManager_Script::kResultChannel);
    EXPECT_TRUE(music->isPlaying());
    EXPECT_EQ(music->clip.get(), sound->gpSound.get());
    EXPECT_TRUE(sound->GetComponent<AudioListener>()->enabled());

    // The clock moves only when the test advances it, so each delayed effect needs a wait slightly
    // longer than its delay before it can be checked.
    Seconds(2.1);
    ASSERT_TRUE(c->objective_dailoug->activeSelf());
    EXPECT_EQ(world.Find("ObjectiveText")->GetComponent<Text>()->text, "Objective of level 1");
    MakeButton("OK", {"Ok_dailoug_pressed"})->Press();
    Seconds(2.6);
    ASSERT_EQ(c->gameState, GameState::Started);

    // Pause, and resume through the pause dialog's button, which also brings the controls back.
    c->pause_game_play();
    EXPECT_FALSE(music->isPlaying());
    Seconds(0.6);
    ASSERT_TRUE(ads.CurrentShownAd());
    EXPECT_EQ(ads.CurrentShownAd()->format, AdFormat::Interstitial) << "the pause shows an interstitial";
    ads.Close();
    Frames(1);
    MakeButton("Resume", {"resume_game_play", "show_all_game_play_buttons"})->Press();
    EXPECT_EQ(Time::timeScale(), 1.f);
    EXPECT_TRUE(music->isPlaying());
    for (auto& b : c->gameplay_buttons) EXPECT_TRUE(b->activeSelf());

    // The cat runs into three plates and two vases.
    auto* cat = world.CreateObject("Cat");
    // Contact is simulated by calling the handler directly below, so the cat needs no collider,
    // body or movement.
    cat->setTag("Player");
    cat->AddComponent<CollisionHandler>();
    int n = 0;
    // The kinds alternate, so both tasks stay open together and each hit has to be credited by its
    // kind: vases are done at the fourth prop, plates at the fifth, which ends the level.
    for (Task_Type kind : {Task_Type::Break_plates, Task_Type::Break_Vase, Task_Type::Break_plates,
                           Task_Type::Break_Vase, Task_Type::Break_plates}) {
        auto* prop = world.CreateObject("Prop" + std::to_string(n++));
        world.CreateObject("Mesh", prop->transform());
        auto* marker = prop->AddComponent<ObjectType>();
        marker->task_Type = int(kind);
        marker->Reward = 10;
        auto* col = prop->AddComponent<BoxCollider>();
        col->isTrigger = true;
        cat->GetComponent<CollisionHandler>()->OnTriggerEnter(col);
        Seconds(0.5);
    }
    // Five props at 10 coins make 50 and completing the level pays 500, so the label reads 550.
    // The stored balance holds the 500 alone.
    EXPECT_EQ(c->Total_Coins->text, "550");
    EXPECT_EQ(c->gameState, GameState::Finished);
    EXPECT_EQ(Prefs::GetInt("totalCoins_Earned"), 500);

    // The state is already Finished, but the dialog, the unlocked level and the result sound are
    // checked only after this further wait.
    Seconds(2);
    ASSERT_TRUE(c->level_complete->activeSelf());
    EXPECT_EQ(Prefs::GetInt("unlockLevel_mode1"), 2);
    EXPECT_EQ(device.fake.vibrations, 1);
    EXPECT_FALSE(music->isPlaying());
    EXPECT_TRUE(result->isPlaying());
    EXPECT_EQ(result->clip.get(), sound->levelComplete.get());
    EXPECT_FALSE(sound->GetComponent<AudioListener>()->enabled());
    // Compares the whole list, so an extra or repeated event up to this point fails just as a
    // missing one does.
    EXPECT_EQ(Events(), (Strings{"Level_Started_1", "Level_Completed_modeone_1"}));

    // The countdown: declined with No thanks.
    Seconds(2);
    EXPECT_NEAR(Time::timeScale(), 0.001f, 1e-7);
    EXPECT_TRUE(c->rewarded_interstitial_dialoug->activeSelf());
    MakeButton("NoThanks", {"nothanks"})->Press();
    // Long enough for a countdown that was still running to reach its ad, so the missing ad below
    // shows that declining stopped it.
    Seconds(5);
    EXPECT_EQ(c->Total_coins_Gp->text, "500");
    EXPECT_FALSE(ads.CurrentShownAd());

    MakeButton("Next", {"next_button_pressed"})->Press();
    EXPECT_FALSE(result->isPlaying());
    EXPECT_EQ(Prefs::GetInt("Selected_level_mode1"), 2);
    Frames(2);
    // Fetched again because Next replaced the scene. From here on the old pointer c is only
    // compared as an address, never followed.
    auto* next = Controller();
    ASSERT_NE(next, nullptr);
    ASSERT_NE(next, c);
    EXPECT_EQ(Time::timeScale(), 1.f);
    EXPECT_EQ(next->CurrentLevelID, 2);
    EXPECT_EQ(next->UnlockedLevels, 2);
    EXPECT_TRUE(LevelObject(2)->activeSelf());
    EXPECT_EQ(MyStoreHandler::myStoreInstance->getTotalCoins(), 500);
    EXPECT_EQ(CountEvent("Level_Started_2"), 1);
    EXPECT_EQ(SoundManager_Script::_instance.get(), sound) << "the sound manager lives on";
}

// Works without the fixture, on a world of its own. One object carries three badly set up
// components, and the findings on all of them gather in a single report.
TEST(LevelContentChecks, ReportMissingReferencesAndImpossibleTasks) {
    World w;
    auto* go = w.CreateObject("Level");
    // Switched off before the components are added, so they are checked as plain data and do not
    // start running half set up.
    go->SetActive(false);
    auto* def = go->AddComponent<Level_Model_Destruction>();
    Task_Model bad;
    bad.Target = 0;
    def->Tasks.push_back(bad);
    auto* c = go->AddComponent<Gameplay_Script_Handler>();
    c->EditorModeID = 2;
    go->AddComponent<ListCreator>();
    ContentReport report;
    for (auto& comp : go->components()) RunContentChecks(*comp, report, "gameplay.scene", "Level");
    EXPECT_TRUE(report.Contains("Target must be at least 1")) << report.ToString();
    EXPECT_TRUE(report.Contains("objective_dailoug")) << report.ToString();
    EXPECT_TRUE(report.Contains("Modes")) << report.ToString();
    EXPECT_TRUE(report.Contains("item")) << report.ToString();
    EXPECT_TRUE(ChecksForUnknownTypes().empty());
}

}  // namespace
}  // namespace tabby::game::testing

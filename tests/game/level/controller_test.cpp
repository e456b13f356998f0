// The gameplay controller: start-up, settling a level once, progress, Next, skip, pause.
#include "engine/render/render_settings.h"
#include "level_fixture.h"

namespace tabby::game::testing {
namespace {

// The tests run the controller in the scene LevelTest builds, advance a virtual clock by frames or
// seconds, and read the outcome from objects, stored preferences, recorded events, log lines and
// the time scale. Preferences and editorMode go in before Load or LoadAndStart, because start-up
// reads them. Timed steps are checked from both sides, just before and just after they are due. A
// completion pays and unlocks at the request but shows its dialog after a delay, and a failure can
// still take its place in between. Scene loads finish only as frames run, and then Controller()
// gives the new controller while older pointers serve for comparison alone.
class GameplayController : public LevelTest {};

TEST_F(GameplayController, StartUpReadsTheStoredLevelAndSetsUpTheScene) {
    Prefs::SetInt("Selected_level_mode1", 2);
    Prefs::SetInt("unlockLevel_mode1", 3);
    Prefs::SetInt("SelectedDog", 4);
    // Left over from a frozen earlier scene, as after a pause; start-up has to put it back to 1 or
    // the new level would crawl.
    Time::setTimeScale(0.001f);
    auto* c = Load();
    ASSERT_NE(c, nullptr);
    EXPECT_EQ(Time::timeScale(), 1.f);
    EXPECT_EQ(c->gameState, GameState::Loading);
    EXPECT_EQ(c->CurrentModeID, 1);
    EXPECT_EQ(c->CurrentLevelID, 2);
    EXPECT_EQ(c->UnlockedLevels, 3);
    EXPECT_EQ(c->selectedDog, 4);
    EXPECT_EQ(GameConstants::CurrentModeID, 1);
    EXPECT_EQ(GameConstants::currentLevelNo, 2);
    ASSERT_EQ(c->totalLevels_mode.size(), 4u);
    // The child index is the level number, so stored level 2 switches on child 2 and leaves child
    // 0 and the others off.
    for (int n = 0; n < 4; ++n) EXPECT_EQ(LevelObject(n)->activeSelf(), n == 2) << n;
    EXPECT_EQ(Prefs::GetInt("ChartBoastPart", -1), 1);
    EXPECT_TRUE(c->Total_Coins_obj->activeSelf());
    EXPECT_TRUE(c->Levels_Coins_Obj->activeSelf());
    EXPECT_TRUE(c->Objective_Obj->activeSelf());
    EXPECT_TRUE(c->Health_Bar->activeSelf());
    // Compares the whole list, so a second start event or any other event during start-up fails
    // here too.
    EXPECT_EQ(Events(), Strings{"Level_Started_2"});
    EXPECT_TRUE(c->loadingScreenObject->activeSelf());
    EXPECT_FALSE(c->overlayCanvases->activeSelf());
    EXPECT_TRUE(c->Tasks_Panel->activeSelf()) << "the level's definition shows the task list";
    // The environment scene is loaded on the frame after start-up. It joins scene 1 instead of
    // replacing it, so scene 1 stays the active one.
    Frames(1);
    EXPECT_TRUE(world.scenes().IsLoaded(2)) << "environment scene on top";
    EXPECT_EQ(world.scenes().GetActiveScene().buildIndex, 1);

    // Two frames have run already, so this ends shortly before the loading screen's 2 s are over;
    // the next 0.2 s cross that point.
    Seconds(1.9);
    EXPECT_FALSE(c->objective_dailoug->activeSelf());
    Seconds(0.2);
    EXPECT_FALSE(c->loadingScreenObject->activeSelf());
    EXPECT_TRUE(c->overlayCanvases->activeSelf());
    EXPECT_TRUE(c->objective_dailoug->activeSelf());
    EXPECT_EQ(world.Find("ObjectiveText")->GetComponent<Text>()->text, "Objective of level 2");
}

// The objective dialog shows the level's own place: the player stands on its spawn point from
// the start, before the objective's OK.
TEST_F(GameplayController, ThePlayerStartsOnTheLevelsSpawnPoint) {
    Prefs::SetInt("Selected_level_mode1", 2);
    auto* c = Load();
    Seconds(2.1);
    ASSERT_TRUE(c->objective_dailoug->activeSelf());
    // The fixture puts the spawn point of level n at (n, 0, 5), so x = 2 proves that level 2's own
    // point was used and not another level's.
    EXPECT_EQ(c->thirdPersonPlayer->transform()->position(), Vec3(2, 0, 5));
    EXPECT_FALSE(c->thirdPersonPlayer->activeSelf()) << "only Player_Spawn shows a hidden player";
}

// The store is empty here, so both the selection and the unlock fall back to 1.
TEST_F(GameplayController, WithoutAStoredSelectionLevelOneIsPlayed) {
    auto* c = Load();
    EXPECT_EQ(c->CurrentLevelID, 1);
    EXPECT_EQ(c->UnlockedLevels, 1);
    EXPECT_TRUE(LevelObject(1)->activeSelf());
}

TEST_F(GameplayController, AStoredLevelPastTheModeActivatesNoLevel) {
    Prefs::SetInt("Selected_level_mode1", 4);  // the mode object has 4 children: levels 1..3
    auto* c = Load();
    EXPECT_EQ(c->CurrentLevelID, 4);
    for (int n = 0; n < 4; ++n) EXPECT_FALSE(LevelObject(n)->activeSelf());
    // Start-up must carry on without a level object: the loading screen still ends and the
    // objective dialog still opens.
    Seconds(2.1);
    EXPECT_TRUE(c->objective_dailoug->activeSelf());
    c->level_fail_dailoug(0);  // settles without a level object to switch off
    EXPECT_TRUE(c->level_fail->activeSelf());
}

TEST_F(GameplayController, FarClipFollowsDeviceMemory) {
    // Two limits are pinned to the megabyte: 1536 still gives 80 and 1537 gives 100, 4096 gives
    // 200 and 4097 gives 250. The steps from 100 to 150 and from 150 to 200 are only known to lie
    // between the listed sizes.
    const std::pair<int, float> cases[] = {{1024, 80},  {1536, 80},  {1537, 100}, {2048, 100},
                                           {3072, 150}, {4096, 200}, {4097, 250}, {8192, 250}};
    for (auto [mb, far] : cases) {
        // The memory size is read at start-up, so it is set before each Load, which brings a new
        // controller.
        device.fake.memoryMB = mb;
        auto* c = Load();
        EXPECT_EQ(c->farClipPlane, far) << mb;
        // The value must reach the real camera as well as the controller's field; the camera sits
        // on a child of the rig.
        EXPECT_EQ(c->thirdPersonPlayerCam->GetComponentInChildren<Camera>(true)->farClipPlane, far) << mb;
    }
}

TEST_F(GameplayController, ObjectiveOkStartsTheLevelAndBringsTheControlsBack) {
    auto* c = Load();
    int clicked = 0;
    // The event is static and this handler refers to a local, so it must not outlive the test;
    // LevelTest's constructor clears the subscribers before the next test builds its scene.
    Gameplay_Script_Handler::onObjectiveClicked.Subscribe([&] { ++clicked; });
    Seconds(2.1);
    c->Ok_dailoug_pressed();
    EXPECT_EQ(clicked, 1);
    EXPECT_FALSE(c->objective_dailoug->activeSelf());
    EXPECT_TRUE(c->loadingScreenObject->activeSelf());
    EXPECT_FALSE(c->gameplay_buttons[0]->activeSelf());
    // The level starts 2.5 s after OK: at 2.4 s the state is still Loading, at 2.6 s it is
    // Started.
    Seconds(2.4);
    EXPECT_EQ(c->gameState, GameState::Loading);
    Seconds(0.2);
    EXPECT_EQ(c->gameState, GameState::Started);
    for (auto& b : c->gameplay_buttons) EXPECT_TRUE(b->activeSelf());
    EXPECT_FALSE(c->loadingScreenObject->activeSelf());
    EXPECT_TRUE(c->overlayCanvases->activeSelf());
    // The skip offer appears 3 s of real time after OK, even with the game nearly frozen.
    EXPECT_FALSE(c->Skip_canvas->activeSelf());
    // 2.6 s have passed since OK. Half a second more makes 3.1 s of real time but only about
    // 2.6005 s of game time, so a wait on game time would not be over.
    Time::setTimeScale(0.001f);
    Seconds(0.5);
    EXPECT_TRUE(c->Skip_canvas->activeSelf());
}

TEST_F(GameplayController, CompleteThenFailWithinTheDelayShowsTheFailDialogAndStillPays) {
    MakeWallet(0);
    auto* c = LoadAndStart();
    // The argument is the delay in seconds before the dialog, so the failure one second later
    // arrives while the completion is still pending.
    c->level_complete_dailoug(2);
    EXPECT_EQ(c->gameState, GameState::Finished);
    EXPECT_EQ(Prefs::GetInt("totalCoins_Earned"), 500) << "paid at once";
    Seconds(1);
    c->level_fail_dailoug(2);
    EXPECT_TRUE(c->level_fail->activeSelf());
    EXPECT_FALSE(LevelObject(1)->activeSelf());
    // The fail dialog shows the balance with the reward in it: 0 + 500.
    EXPECT_EQ(c->Coins_Failed_text->text, "500");
    // Runs to 4 s after the request, well past the 2 s at which the completion dialog was due, to
    // show that the failure cancelled it for good.
    Seconds(3);
    EXPECT_FALSE(c->level_complete->activeSelf());
    EXPECT_FALSE(c->complete_canvas->activeSelf());
    EXPECT_EQ(CountEvent("Level_Completed_modeone_1"), 0);
    EXPECT_EQ(CountEvent("Level_Failed_1"), 1);
    EXPECT_EQ(Prefs::GetInt("totalCoins_Earned"), 500);
    EXPECT_EQ(Prefs::GetInt("unlockLevel_mode1", 1), 2) << "the unlock was stored with the reward";
}

TEST_F(GameplayController, OnlyTheFirstResultSettlesTheLevel) {
    MakeWallet(100);
    auto* c = LoadAndStart();
    c->level_fail_dailoug(0);
    // The repeat must change nothing: one event and one vibration remain from the first call.
    c->level_fail_dailoug(0);
    EXPECT_EQ(CountEvent("Level_Failed_1"), 1);
    EXPECT_EQ(device.fake.vibrations, 1);
    // A later completion still pays its 500 but shows nothing.
    c->level_complete_dailoug(0);
    Seconds(1);
    // The starting 100 plus one reward of 500. Payment does not depend on who settled the level,
    // while the unlock, the dialog and the event do.
    EXPECT_EQ(Prefs::GetInt("totalCoins_Earned"), 600);
    EXPECT_EQ(Prefs::GetInt("unlockLevel_mode1", 1), 1) << "a failed level unlocks nothing";
    EXPECT_FALSE(c->level_complete->activeSelf());
    EXPECT_EQ(CountEvent("Level_Completed_modeone_1"), 0);
    EXPECT_EQ(device.fake.vibrations, 1);
}

// A store that notes which writes were made inside a batch (the ones that reach the file together).
class BatchRecordingStore final : public PrefStore {
public:
    // Reads go straight to the inner store, so a value written inside a batch can be read back
    // before the batch ends.
    int GetInt(const std::string& k, int def) const override { return inner.GetInt(k, def); }
    float GetFloat(const std::string& k, float def) const override { return inner.GetFloat(k, def); }
    std::string GetString(const std::string& k, const std::string& def) const override {
        return inner.GetString(k, def);
    }
    void SetInt(const std::string& k, int v) override { Note(k), inner.SetInt(k, v); }
    void SetFloat(const std::string& k, float v) override { Note(k), inner.SetFloat(k, v); }
    void SetString(const std::string& k, const std::string& v) override { Note(k), inner.SetString(k, v); }
    bool HasKey(const std::string& k) const override { return inner.HasKey(k); }
    // A deletion is noted like a write, since it also changes what the batch stores.
    void DeleteKey(const std::string& k) override { Note(k), inner.DeleteKey(k); }
    // No key is named here, so batched keeps no trace of this call, even inside a batch.
    void DeleteAll() override { inner.DeleteAll(); }
    // Only the outermost call opens a new number. Two nested calls leave batches at 1 and depth at
    // 2, and writes in the inner one still count as batch 1.
    void BeginBatch() override { batches += depth++ == 0; }
    void EndBatch() override { --depth; }

    MemoryPrefStore inner;
    Strings batched;  // "batch number: key"
    int batches = 0, depth = 0;

private:
    void Note(const std::string& k) {
        // Writes outside a batch are dropped. The number was raised when the batch opened, so the
        // first batch is 1.
        if (depth > 0) batched.push_back(std::to_string(batches) + ": " + k);
    }
};

// The reward and the unlock are stored at the request, in one batch: quitting before the
// dialog shows can no longer keep the coins without the unlock.
TEST_F(GameplayController, TheRewardAndTheUnlockAreStoredTogetherAtTheRequest) {
    BatchRecordingStore store;
    // Must come before MakeWallet, so that every later preference call reaches this store. Locals
    // go in reverse order, so the slot lets go of the store before it is destroyed.
    ServiceSlot<PrefStore>::Scope installed(&store);
    MakeWallet(100);
    Prefs::SetInt("Selected_level_mode1", 1);
    auto* c = LoadAndStart();
    c->level_complete_dailoug(2);
    EXPECT_EQ(Prefs::GetInt("totalCoins_Earned"), 600);
    EXPECT_EQ(Prefs::GetInt("unlockLevel_mode1"), 2) << "unlocked with the reward, before the dialog";
    // The exact list proves three things: both writes share batch 1, the coins come before the
    // unlock, and nothing else was batched. The balance and the selection set above were written
    // outside a batch and so do not appear.
    EXPECT_EQ(store.batched, (Strings{"1: totalCoins_Earned", "1: unlockLevel_mode1"}));
    // Back at zero, so every batch that was opened was also closed.
    EXPECT_EQ(store.depth, 0);
    Seconds(2.1);
    EXPECT_TRUE(c->level_complete->activeSelf());
    EXPECT_EQ(Prefs::GetInt("unlockLevel_mode1"), 2) << "unlocked once";
    EXPECT_EQ(c->UnlockedLevels, 2);
    Time::setTimeScale(1);
}

TEST_F(GameplayController, CompletionShowsTheDialogAfterTheDelayAndFreezesTheGame) {
    MakeWallet(0);
    auto* c = LoadAndStart();
    c->level_complete_dailoug(2);
    // With a delay of 2, nothing shows at 1.9 s and the dialog is up at 2.1 s.
    Seconds(1.9);
    EXPECT_FALSE(c->level_complete->activeSelf());
    Seconds(0.2);
    EXPECT_TRUE(c->level_complete->activeSelf());
    EXPECT_TRUE(c->complete_canvas->activeSelf());
    EXPECT_FALSE(c->game_canvas->activeSelf());
    EXPECT_FALSE(c->cf2_canvas->activeSelf());
    EXPECT_FALSE(LevelObject(1)->activeSelf());
    EXPECT_EQ(device.fake.vibrations, 1);
    EXPECT_EQ(CountEvent("Level_Completed_modeone_1"), 1);
    EXPECT_EQ(Time::timeScale(), 1.f);
    // The freeze follows the dialog by about a second: the scale is still 1 at 2.1 s and 0.001 by
    // 3.15 s.
    Seconds(1.05);
    EXPECT_NEAR(Time::timeScale(), 0.001f, 1e-7);
    EXPECT_TRUE(c->rewarded_interstitial_dialoug->activeSelf());
}

// Progress is recorded on mode 1's keys, whatever the mode played.
TEST_F(GameplayController, CompletionRaisesModeOneUnlockOnlyWhenItsSelectionIsTheHighest) {
    struct Case {
        int mode, selected1, unlock1, expectUnlock1;
    };
    // In order: mode 1 on its highest level, 3 of 3, goes to 4; an older level, 3 of 5, changes
    // nothing; mode 2 is played but mode 1's 3 of 3 still goes to 4; mode 2 with mode 1 at 1 of 2
    // changes nothing.
    const Case cases[] = {{1, 3, 3, 4}, {1, 3, 5, 5}, {2, 3, 3, 4}, {2, 1, 2, 2}};
    for (const Case& k : cases) {
        prefs.DeleteAll();
        // Read when the gameplay scene is built, so it has to change before LoadAndStart.
        editorMode = k.mode;
        Prefs::SetInt("Selected_level_mode1", k.selected1);
        Prefs::SetInt("unlockLevel_mode1", k.unlock1);
        Prefs::SetInt("Selected_level_mode2", 1);
        Prefs::SetInt("unlockLevel_mode2", 1);
        auto* c = LoadAndStart();
        c->level_complete_dailoug(0);
        Seconds(0.1);
        EXPECT_EQ(Prefs::GetInt("unlockLevel_mode1"), k.expectUnlock1) << "mode " << k.mode << " unlock " << k.unlock1;
        EXPECT_EQ(Prefs::GetInt("unlockLevel_mode2"), 1);
        // UnlockedLevels starts from the played mode's own key but takes mode 1's new value when
        // that rises. The third case goes from 1 to 4, the fourth stays at 1.
        const int startUnlock = k.mode == 1 ? k.unlock1 : 1;
        EXPECT_EQ(c->UnlockedLevels, k.selected1 == k.unlock1 ? k.unlock1 + 1 : startUnlock);
        Time::setTimeScale(1);
    }
}

TEST_F(GameplayController, NextAdvancesTheSelectionAndGoesToTheMenuAfterTheLastLevel) {
    Prefs::SetInt("Selected_level_mode1", 1);
    auto* c = LoadAndStart();
    c->next_button_pressed();
    EXPECT_EQ(Prefs::GetInt("Selected_level_mode1"), 2);
    // The scene change is only requested by the button, so frames must run before the new
    // controller exists.
    Frames(2);
    ASSERT_NE(Controller(), nullptr);
    EXPECT_NE(Controller(), c) << "scene 1 loaded again";
    EXPECT_EQ(Controller()->CurrentLevelID, 2);

    // Level C - 1 of a mode with C = 4 children: the selection becomes 4, the menu opens.
    Prefs::SetInt("Selected_level_mode1", 3);
    c = LoadAndStart();
    c->next_button_pressed();
    EXPECT_EQ(Prefs::GetInt("Selected_level_mode1"), 4);
    EXPECT_EQ(Prefs::GetString("Coming_GP"), "Yes");
    Frames(2);
    EXPECT_EQ(world.scenes().GetActiveScene().buildIndex, 0);
    // The static reference reads as null once the gameplay scene and its controller are gone.
    EXPECT_EQ(Controller(), nullptr);
}

TEST_F(GameplayController, NextPastTheLastLevelLoadsNothingAndOnlyShowsTheInterstitial) {
    Prefs::SetInt("Selected_level_mode1", 4);
    // Load is enough here, as Next is pressed without a level in play. Selection 4 is one past the
    // last child index, 3.
    auto* c = Load();
    // Drops the start-up lines, so the ad calls found below can only come from Next.
    logs.clear();
    c->next_button_pressed();
    EXPECT_EQ(Prefs::GetInt("Selected_level_mode1"), 4);
    EXPECT_FALSE(Prefs::HasKey("Coming_GP"));
    EXPECT_TRUE(logs.contains("Zelk Plugin::InterstitialAd Called"));
    EXPECT_TRUE(logs.contains("Zelk Plugin::HideLargeBanner Called"));
    Frames(2);
    // The same controller is still there, so no scene was loaded.
    EXPECT_EQ(Controller(), c);
}

TEST_F(GameplayController, SkipRaisesTheUnlockOnlyOnTheHighestLevelAndRestartsTheLevel) {
    // Below the highest unlocked: no unlock, still the hand-over flag and a restart.
    editorMode = 2;
    Prefs::SetInt("Selected_level_mode2", 1);
    Prefs::SetInt("unlockLevel_mode2", 3);
    auto* c = LoadAndStart();
    c->skip_level();
    // The selection is 1 and the highest unlocked level is 3, so the unlock stays and no skip
    // event is sent.
    EXPECT_EQ(Prefs::GetInt("unlockLevel_mode2"), 3);
    EXPECT_EQ(Prefs::GetString("Coming_GP1"), "Yes");
    EXPECT_EQ(Prefs::GetInt("ChartBoastPart", -1), 0);
    EXPECT_EQ(CountEvent("SkippedLevel_GP_2_1"), 0);
    Frames(2);
    ASSERT_NE(Controller(), nullptr);
    EXPECT_NE(Controller(), c);
    EXPECT_EQ(Controller()->CurrentLevelID, 1) << "the selection is unchanged";

    // On the highest unlocked level of mode 2: that mode's unlock goes up.
    Prefs::SetInt("Selected_level_mode2", 3);
    c = LoadAndStart();
    c->skip_level();
    // Selection and unlock are both 3, so the unlock goes to 4 and the event names mode 2 and
    // level 3.
    EXPECT_EQ(Prefs::GetInt("unlockLevel_mode2"), 4);
    EXPECT_EQ(CountEvent("SkippedLevel_GP_2_3"), 1);
    // Skipping raises the key of the mode played, unlike a completion, which works on mode 1's
    // keys.
    EXPECT_EQ(Prefs::GetInt("unlockLevel_mode1", 1), 1);
}

TEST_F(GameplayController, PauseFreezesAfterHalfASecondAndResumeRestoresPlay) {
    MakeAds();
    MakeWallet(250);
    auto* c = LoadAndStart();
    // Start-up and the ad set-up may have logged already; what is found below must come from
    // pausing or resuming.
    logs.clear();
    world.GetSystem<InputSystem>()->InjectKeyTap(KeyCode::Escape);  // the Back key pauses
    Frames(1);
    EXPECT_TRUE(c->pause_dailoug->activeSelf());
    for (auto& b : c->gameplay_buttons) EXPECT_FALSE(b->activeSelf());
    EXPECT_EQ(c->Coin_Paused_text->text, "250");
    EXPECT_EQ(c->coinstemp1, 250);
    EXPECT_EQ(Time::timeScale(), 1.f);
    // The freeze waits half a second after the dialog opens: the scale is 1 on the first frame and
    // 0.001 after 0.55 s.
    Seconds(0.55);
    EXPECT_NEAR(Time::timeScale(), 0.001f, 1e-7);
    EXPECT_TRUE(logs.contains("Zelk Plugin::InterstitialAd Called"));

    c->resume_game_play();
    // Resuming takes effect within the call, with no frame run in between.
    EXPECT_EQ(Time::timeScale(), 1.f);
    EXPECT_FALSE(c->pause_dailoug->activeSelf());
    EXPECT_TRUE(logs.contains("Zelk Plugin::ShowBanner Called"));
    // Resume alone leaves the controls hidden; the pause dialog's content brings them back.
    EXPECT_FALSE(c->gameplay_buttons[0]->activeSelf());
}

// The Back key pauses only during play: behind either loading screen the pause dialog would
// open frozen and unseen, and once the level is decided the end dialogs are on screen.
TEST_F(GameplayController, TheBackKeyPausesOnlyDuringPlay) {
    MakeAds();
    auto back = [&] {
        // The tap is picked up by the next frame, so each injection is followed by one.
        world.GetSystem<InputSystem>()->InjectKeyTap(KeyCode::Escape);
        Frames(1);
    };
    auto* c = Load();
    back();
    EXPECT_FALSE(c->pause_dailoug->activeSelf()) << "first loading screen";
    Seconds(2.1);
    ASSERT_TRUE(c->objective_dailoug->activeSelf()) << "the loading screen ends in time";
    c->Ok_dailoug_pressed();
    Frames(2);
    back();
    EXPECT_FALSE(c->pause_dailoug->activeSelf()) << "loading screen after OK";
    // Longer than the half second a pause takes to freeze the game, so a pause opened unseen would
    // show up in the time scale.
    Seconds(1);
    EXPECT_EQ(Time::timeScale(), 1.f);
    Seconds(1.6);
    EXPECT_EQ(c->gameState, GameState::Started);

    back();
    EXPECT_TRUE(c->pause_dailoug->activeSelf());
    EXPECT_TRUE(c->overlayCanvases->activeSelf()) << "the pause dialog is always seen";
}

TEST_F(GameplayController, TheBackKeyDoesNotPauseADecidedLevel) {
    MakeAds();
    for (bool won : {false, true}) {
        auto* c = LoadAndStart();
        if (won)
            c->level_complete_dailoug(2);  // decided at once, settled two seconds later
        else
            c->level_fail_dailoug(0);
        // Half a second is inside the 2 s completion delay: no end dialog is up yet, so it is the
        // decision itself that blocks the key.
        Seconds(won ? 0.5 : 1.5);
        logs.clear();
        world.GetSystem<InputSystem>()->InjectKeyTap(KeyCode::Escape);
        Frames(1);
        EXPECT_FALSE(c->pause_dailoug->activeSelf()) << (won ? "won" : "failed");
        EXPECT_FALSE(logs.contains("Zelk Plugin::InterstitialAd Called"));
        // Puts the time scale back to 1 and reloads the scene, so the second result starts from a
        // fresh controller.
        c->restart_game_play();
        Frames(2);
    }
}

// Pause shows the overlay that holds its dialog, wherever it is called from.
TEST_F(GameplayController, PauseShowsTheOverlayOfItsDialog) {
    auto* c = LoadAndStart();
    // The overlay is normally on during play; switching it off shows that pausing turns it on by
    // itself.
    c->overlayCanvases->SetActive(false);
    c->pause_game_play();
    EXPECT_TRUE(c->overlayCanvases->activeSelf());
    EXPECT_TRUE(c->pause_dailoug->activeInHierarchy());
}

TEST_F(GameplayController, RestartAndHomeResetTheTimeScaleAndLoadTheirScene) {
    auto* c = LoadAndStart();
    Time::setTimeScale(0.001f);
    c->restart_game_play();
    // The scale is reset by the call itself, before the scene loads, so the next scene does not
    // begin frozen.
    EXPECT_EQ(Time::timeScale(), 1.f);
    Frames(2);
    ASSERT_NE(Controller(), nullptr);
    EXPECT_NE(Controller(), c);
    Time::setTimeScale(0.001f);
    // The old controller went with its scene, so the call goes to the new one.
    Controller()->home();
    EXPECT_EQ(Time::timeScale(), 1.f);
    Frames(2);
    EXPECT_EQ(world.scenes().GetActiveScene().buildIndex, 0);
}

TEST_F(GameplayController, WithoutWalletNorSoundManagerTheDialogsStillOpen) {
    auto* c = LoadAndStart();
    c->level_complete_dailoug(0);
    // With a delay of 0 the dialog still comes from the running world, so a few frames have to
    // pass.
    Seconds(0.1);
    EXPECT_TRUE(c->level_complete->activeSelf());
    EXPECT_EQ(c->coinstemp, 0);
    // The reward goes through the wallet: without one, no coins key is created.
    EXPECT_FALSE(Prefs::HasKey("totalCoins_Earned"));
    c->pause_game_play();
    EXPECT_EQ(c->Coin_Paused_text->text, "");
}

TEST_F(GameplayController, TestSwitchesSettleOnTheNextFrame) {
    auto* c = LoadAndStart();
    // The switch is polled as frames run and turns itself off, so one setting settles the level
    // once.
    c->level_fail_test = true;
    Frames(1);
    EXPECT_FALSE(c->level_fail_test);
    EXPECT_TRUE(c->level_fail->activeSelf());
}

TEST_F(GameplayController, TheSkyTurnsOneDegreePerSecond) {
    Material sky;
    // The render settings hold a plain pointer to this local, so it is taken out again before the
    // test ends.
    RenderSettings::SetSkybox(&sky);
    Load();
    Seconds(3);
    // The angle follows the game clock itself; the tolerance is a little more than one frame at 60
    // per second, about 0.017 s.
    EXPECT_NEAR(sky.GetFloat("_Rotation"), Time::time(), 0.02);
    // Guards against a clock and an angle that agree only because both stood still.
    EXPECT_GT(sky.GetFloat("_Rotation"), 2.9f);
    RenderSettings::SetSkybox(nullptr);
}

}  // namespace
}  // namespace tabby::game::testing

// Story and cutscene level definitions, the stored-mode set-up and the controller's services
// to level content (spawn, level-complete trigger, fade, cutscene skip).
#include "engine/render/camera.h"
#include "engine/render/quality_settings.h"
#include "game/level/level_model.h"
#include "game/level/level_model_cutscene.h"
#include "game/level/stored_mode_setup.h"
#include "level_fixture.h"

namespace tabby::game::testing {
namespace {

// Builds level definitions in a test world, lets simulated time pass and checks what the
// definitions and the gameplay controller have changed. A definition is filled in while its object
// is switched off, because activation acts on the fields at once; later steps follow as Frames and
// Seconds advance the world. Tests that need the controller load it first, and changes to the
// scene itself go into extraSetup before the load. The detail level is a global setting, so the
// destructor puts it back to 1 for the next test.
class Story : public LevelTest {
protected:
    ~Story() override { QualitySettings::lodBias = 1; }
    // Returns the definition already switched on, so the effects of activation are in place when
    // the caller gets it. The camera sits on a child of the rig and is reached with
    // GetComponentInChildren. The cutscene object starts switched off so that a test can see it
    // open; without withCutscene the reference stays empty.
    level_model* MakeStory(bool level1, bool withCutscene, bool skip = false, float duration = 8) {
        auto* go = world.CreateObject("StoryLevel");
        go->SetActive(false);
        auto* s = go->AddComponent<level_model>();
        s->level1 = level1;
        auto* rig = world.CreateObject("StoryCamRig");
        world.CreateObject("Cam", rig->transform())->AddComponent<Camera>();
        s->character_cam = Ref<GameObject>(rig);
        s->character = Ref<GameObject>(world.CreateObject("Mother"));
        s->character_controls = Ref<GameObject>(world.CreateObject("MotherControls"));
        if (withCutscene) {
            auto* cut = world.CreateObject("Intro");
            cut->SetActive(false);
            s->cutscene = Ref<GameObject>(cut);
        }
        s->isSkip = skip;
        s->cutScene_duration = duration;
        go->SetActive(true);
        return s;
    }
};

TEST(StoryDetail, LodBiasByMemoryFirstMatchingRuleWins) {
    struct Case {
        bool level1;
        int mb;
        float bias;
    };
    // Neighbouring values pin the limits: 1536 against 1537, 3071 against 3072 and 4095 against
    // 4096. The level1 flag matters below 3072 MB, where 2048 gives 1.0 with it and 2.3 without.
    // From 3072 up memory decides, so level1 with 8192 gets 5.0.
    const Case cases[] = {{true, 2048, 1.0f},   {true, 3071, 1.0f},  {true, 3072, 3.0f},  {false, 1024, 1.5f},
                          {false, 1536, 1.75f}, {false, 1537, 2.3f}, {false, 2048, 2.3f}, {false, 3071, 2.3f},
                          {false, 3072, 3.0f},  {false, 4095, 3.0f}, {false, 4096, 5.0f}, {true, 8192, 5.0f}};
    for (const Case& k : cases) EXPECT_EQ(StoryLodBias(k.level1, k.mb), k.bias) << k.level1 << " " << k.mb;
}

TEST_F(Story, CreationOnA2GbPhoneSetsDetailAndFarClip) {
    device.fake.memoryMB = 2048;
    auto* s = MakeStory(false, false);
    EXPECT_EQ(QualitySettings::lodBias, 2.3f);
    EXPECT_EQ(s->character_cam->GetComponentInChildren<Camera>()->farClipPlane, 75.f);
    device.fake.memoryMB = 4096;
    auto* big = MakeStory(true, false);
    EXPECT_EQ(QualitySettings::lodBias, 5.0f);
    EXPECT_EQ(big->character_cam->GetComponentInChildren<Camera>()->farClipPlane, 1000.f);
    EXPECT_EQ(level_model::instance.get(), big);
    // The object pointer is fetched while s is still attached. The newer definition has already
    // become the instance, but the older component goes only with the next frame, so s must not be
    // used after it.
    GameObject* first = s->gameObject();
    Frames(1);
    EXPECT_EQ(first->GetComponent<level_model>(), nullptr) << "the earlier definition is removed";
}

TEST_F(Story, FirstFrameHandsThePlayerToTheControllerAndSwitchesObjects) {
    auto* c = LoadAndStart();
    auto* go = world.CreateObject("StoryLevel2");
    go->SetActive(false);
    auto* s = go->AddComponent<level_model>();
    s->character = Ref<GameObject>(world.CreateObject("Dad"));
    s->character_cam = Ref<GameObject>(world.CreateObject("DadCam"));
    auto* on = world.CreateObject("Door");
    on->SetActive(false);
    auto* both = world.CreateObject("Both");
    both->SetActive(false);
    // One object stands in both lists. It ends switched off, which shows that objects_to_on is
    // worked through before objects_to_off; the reverse order would leave it on.
    s->objects_to_on = {Ref<GameObject>(on), Ref<GameObject>(both)};
    s->objects_to_off = {Ref<GameObject>(both)};
    s->scene_list = {2};
    auto* spawn = world.CreateObject("DadSpawn");
    spawn->transform()->setPosition(Vec3(4, 0, 2));
    s->Player_spawn_position = Ref<Transform>(spawn->transform());
    auto* off = world.CreateObject("OldPlayer");
    s->player_to_off = Ref<GameObject>(off);
    go->SetActive(true);
    // The old player is off and the new one stands at the spawn point before any frame has run, so
    // both belong to activation. The hand-over to the controller, the object lists and the scene
    // load are checked two frames later.
    EXPECT_FALSE(off->activeSelf());
    EXPECT_EQ(s->character->transform()->position(), Vec3(4, 0, 2));
    Frames(2);
    EXPECT_EQ(c->thirdPersonPlayer.get(), s->character.get());
    EXPECT_EQ(c->thirdPersonPlayerCam.get(), s->character_cam.get());
    EXPECT_TRUE(on->activeSelf());
    EXPECT_FALSE(both->activeSelf()) << "switched on, then off";
    EXPECT_TRUE(world.scenes().IsLoaded(2));
    s->ShowTask();
    s->ShowTask();
    EXPECT_EQ(s->taskno, 2);
}

TEST_F(Story, ACutsceneWithSkipStaysEighteenSecondsAfterTheFirstTwo) {
    auto* c = LoadAndStart();
    // With skip set, the duration of 8 does not give the closing time: the cutscene opens at 2 s
    // and closes at 20 s. The checks fall at 1.9, 2.1, 19.9 and 20.1 s, just before and after each
    // change.
    auto* s = MakeStory(false, true, /*skip=*/true, 8);
    Seconds(1.9);
    EXPECT_FALSE(s->cutscene->activeSelf());
    Seconds(0.2);
    EXPECT_TRUE(s->cutscene->activeSelf());
    EXPECT_FALSE(c->gameplay_buttons[0]->activeSelf());
    Seconds(17.8);
    EXPECT_TRUE(s->cutscene->activeSelf());
    Seconds(0.2);
    EXPECT_FALSE(s->cutscene->activeSelf());

    // This definition has no skip flag and is closed by calling skip_cutscene directly. The object
    // is off on return, with no frame in between.
    auto* skipped = MakeStory(false, true);
    Seconds(2.1);
    ASSERT_TRUE(skipped->cutscene->activeSelf());
    skipped->skip_cutscene();
    EXPECT_FALSE(skipped->cutscene->activeSelf());
}

TEST_F(Story, EnvironmentSwitchCountsAfterTwoSecondsAndLockClicksNotify) {
    auto* s = MakeStory(false, false);
    s->switch_env(2);
    Seconds(1.9);
    EXPECT_EQ(s->door_track, 0);
    Seconds(0.2);
    EXPECT_EQ(s->door_track, 1);
    EXPECT_TRUE(world.scenes().IsLoaded(2));
    int clicks = 0;
    // The event is static and outlives the level, while the callback holds a reference to the
    // local counter. It has to be unsubscribed before the test returns, and the second raise shows
    // that it no longer arrives: the count stays at 1.
    auto id = level_model::onLockClick.Subscribe([&] { ++clicks; });
    s->RaiseOnLockClick();
    level_model::onLockClick.Unsubscribe(id);
    s->RaiseOnLockClick();
    EXPECT_EQ(clicks, 1);
}

TEST_F(Story, CutsceneLevelPlaysInRealTimeAndShowsTheCountPanel) {
    auto* c = LoadAndStart();
    auto* go = world.CreateObject("CutsceneLevel");
    go->SetActive(false);
    auto* def = go->AddComponent<Level_Model>();
    auto* cut = world.CreateObject("Cut");
    cut->SetActive(false);
    world.CreateObject("CutCam", cut->transform())->AddComponent<Camera>();
    def->Cutscene = Ref<GameObject>(cut);
    def->isCutscene = true;
    def->Cutscene_delay = 3;
    go->SetActive(true);
    EXPECT_EQ(Level_Model::instance.get(), def);
    // The cutscene is still switched off here, so the search needs the true argument to include
    // inactive children. Its camera has already received the controller's far clip on activation.
    EXPECT_EQ(cut->GetComponentInChildren<Camera>(true)->farClipPlane, c->farClipPlane);
    def->Start_Level();
    EXPECT_TRUE(cut->activeSelf());
    // At this scale 3.05 s of real time is only about 0.003 s of game time. The 3 s delay can
    // therefore run out only if it is counted in real time.
    Time::setTimeScale(0.001f);
    Seconds(3.05);
    EXPECT_FALSE(cut->activeSelf());
    def->Enable_countlevel();
    EXPECT_TRUE(c->Total_count_Object->activeSelf());
}

TEST_F(Story, DestructionCutsceneHidesTheInterfaceAndCanBeSkipped) {
    GameObject* cut = nullptr;
    extraSetup = [&](World& w, Gameplay_Script_Handler& c) {
        cut = w.CreateObject("IntroCut");
        cut->SetActive(false);
        w.CreateObject("IntroCam", cut->transform())->AddComponent<Camera>();
        // This is the definition that the load below brings up, so its fields must be set here,
        // before the controller prepares the level and its cutscene camera.
        auto* def = c.Modes[0]->transform()->GetChild(1)->gameObject()->GetComponent<Level_Model_Destruction>();
        def->Cutscene = Ref<GameObject>(cut);
        def->isCutscene = true;
        def->isSkip = true;
        def->Cutscene_delay = 20;
        auto* ui = w.CreateObject("CanvasGroups");
        c.Canvas = Ref<CanvasGroup>(ui->AddComponent<CanvasGroup>());
        c.Canvas_CF = Ref<CanvasGroup>(w.CreateObject("Touch")->AddComponent<CanvasGroup>());
    };
    device.fake.memoryMB = 2048;
    auto* c = Load();
    EXPECT_EQ(cut->GetComponentInChildren<Camera>(true)->farClipPlane, 100.f) << "the controller's far clip";
    Seconds(2.1);
    c->Ok_dailoug_pressed();
    EXPECT_TRUE(cut->activeSelf());
    EXPECT_EQ(c->Canvas->alpha, 0.f);
    EXPECT_EQ(c->Canvas_CF->alpha, 0.f);
    Seconds(10.1);
    EXPECT_TRUE(c->skip_cutScene_button->activeSelf()) << "skip offered after 10 s";
    c->Skip_button();
    EXPECT_FALSE(cut->activeSelf());
    EXPECT_FALSE(c->skip_cutScene_button->activeSelf());
    EXPECT_EQ(c->Canvas->alpha, 1.f);
    // Together with the 10.1 s before the skip this makes 22.1 s, past the 20 s delay. A routine
    // still running would have reached its end by now.
    Seconds(12);
    EXPECT_FALSE(cut->activeSelf()) << "the stopped cutscene routine does not come back";
}

TEST_F(Story, TheSceneSetUpGivesTheControllerTheStoredMode) {
    editorMode = 3;  // the scene is built with mode objects up to 3; the set-up picks 3 from "mode"
    extraSetup = [&](World& w, Gameplay_Script_Handler& c) {
        // The configured mode differs from the stored one on purpose: a result of 3 can then come
        // only from the stored value.
        c.EditorModeID = 1;  // as configured in the one gameplay scene
        auto* setup = w.CreateObject("ModeSetup");
        setup->transform()->SetAsFirstSibling();
        setup->AddComponent<StoredModeSetup>()->controller = Ref<Gameplay_Script_Handler>(&c);
    };
    Prefs::SetInt("mode", 3);
    // The key of the selected level carries the mode number, so each mode keeps its own selection.
    // Both values must be stored before Load, which reads them.
    Prefs::SetInt("Selected_level_mode3", 2);
    auto* c = Load();
    EXPECT_EQ(c->CurrentModeID, 3);
    EXPECT_EQ(GameConstants::CurrentModeID, 3);
    EXPECT_EQ(c->CurrentLevelID, 2);
}

TEST_F(Story, SpawnTriggerFadeAndPopUps) {
    auto* c = LoadAndStart();
    c->Player_Spawn();
    EXPECT_TRUE(c->thirdPersonPlayer->activeSelf());
    EXPECT_TRUE(c->thirdPersonPlayerCam->activeSelf());
    EXPECT_EQ(c->thirdPersonPlayer->transform()->position(), Vec3(1, 0, 5)) << "level 1's spawn point";

    c->enableLevelCompleteTrigger();
    EXPECT_TRUE(LevelObject(1)->transform()->Find("CompleteTrigger")->gameObject()->activeSelf());
    GameConstants::CurrentModeID = 5;  // mode 5 uses the configured level index
    // The current level is 1, so a trigger opened on level 3 proves that the index came from ran
    // and not from the current level.
    c->ran = 3;
    c->enableLevelCompleteTrigger();
    EXPECT_TRUE(LevelObject(3)->transform()->Find("CompleteTrigger")->gameObject()->activeSelf());

    auto* fade = world.CreateObject("Fade");
    fade->SetActive(false);
    c->fadeToBlack = Ref<Image>(fade->AddComponent<Image>());
    // The fade switches its own object on and off again. It is opaque at 0.65 s, still opaque at
    // 1.25 s, and transparent with the object off at 2.1 s, just after the 2 s passed in.
    c->FadeScreen(2);
    EXPECT_TRUE(fade->activeSelf());
    Seconds(0.65);
    EXPECT_NEAR(c->fadeToBlack->color.a, 1.f, 0.02f);
    EXPECT_EQ(c->fadeToBlack->color.r, 0.f);
    Seconds(0.6);
    EXPECT_NEAR(c->fadeToBlack->color.a, 1.f, 0.02f) << "held";
    Seconds(0.85);
    EXPECT_FALSE(fade->activeSelf());
    EXPECT_NEAR(c->fadeToBlack->color.a, 0.f, 0.02f);

    // Each call adds a pop-up under the panel and switches the previous one off without removing
    // it, so two calls leave two children.
    c->Show_Hurt_Slogan();
    c->Show_Hurt_Slogan();
    EXPECT_EQ(c->Hurt_panel->transform()->childCount(), 2);
    EXPECT_FALSE(c->Hurt_panel->transform()->GetChild(0)->gameObject()->activeSelf());

    c->rateUSButton();
    EXPECT_EQ(device.fake.openedUrls, Strings{"https://example.com/store"});
    EXPECT_EQ(CountEvent("Rated_from_Gameplay"), 1);
    c->not_now_rate();
    EXPECT_TRUE(c->level_complete->activeSelf());
}

}  // namespace
}  // namespace tabby::game::testing

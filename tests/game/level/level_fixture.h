// A gameplay scene built in code for the level tests: scene 1 holds the gameplay controller
// with its dialogs and texts, the task list, and one mode object whose levels carry a
// destruction definition with the tasks the test asks for. Scenes 0 (menu) and 2 (environment)
// are stand-ins. Around it: a memory preference store, a recording analytics service, a fake
// device, the simulated ad service on the virtual clock with an initialized ad unit manager,
// and optionally the coin wallet and the sound manager (both persistent, made before scene 1).
#pragma once
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/audio/audio_clip.h"
#include "engine/audio/audio_listener.h"
#include "engine/audio/audio_source.h"
#include "engine/core/clock.h"
#include "engine/core/log.h"
#include "engine/core/scene_manager.h"
#include "engine/core/service_slot.h"
#include "engine/core/world.h"
#include "engine/device/device.h"
#include "engine/input/input_system.h"
#include "engine/prefs/memory_pref_store.h"
#include "engine/prefs/prefs.h"
#include "engine/render/camera.h"
#include "engine/services/ad_service.h"
#include "engine/services/analytics_service.h"
#include "engine/services/recording_analytics.h"
#include "engine/services/simulated_ad_clock.h"
#include "engine/services/simulated_ad_service.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "game/core/game_constants.h"
#include "game/core/pref_keys.h"
#include "game/frontend/sound_manager_script.h"
#include "game/level/event_manager.h"
#include "game/level/gameplay_script_handler.h"
#include "game/level/level_model_destruction.h"
#include "game/level/list_creator.h"
#include "game/level/my_store_handler.h"
#include "game/level/objective.h"
#include "game/services/ads/ad_mob_manager.h"
#include "game/services/ads/zelk_ads_manager.h"

namespace tabby::game::testing {

using Strings = std::vector<std::string>;

// Short form of a task for the tests; BuildGameplay turns each one into a Task_Model in the
// definition of every level.
struct TaskSpec {
    Task_Type type;
    int target;
};

// Base of the level tests. Construction only resets shared state, registers the scene builders and
// opens the menu; the gameplay scene is built anew by each Load from the fields below, so a test
// may change them between loads. The world advances only when a helper runs frames or seconds.
class LevelTest : public ::testing::Test {
protected:
    LevelTest() {
        SetLogToStderr(false);
        // The constants, the ad manager's flag and the two events are static and survive from test
        // to test. Without these resets a test would start with the last one's mode and level, or
        // call handlers whose locals are gone.
        GameConstants::Reset();
        ZelkAdsManager::isInitialized = false;
        EventManager::onObjectiveInitialized.Clear();
        Gameplay_Script_Handler::onObjectiveClicked.Clear();
        // Ties the simulated ads to this world's clock, so their answers come as frames run and
        // not in real time.
        SimulatedAdClock::Attach(world, ads);
        // A default in the 4096 MB class, for which the controller sets a far clip of 200; tests
        // of other sizes change it before Load.
        device.fake.memoryMB = 4096;
        world.scenes().Register(0, "menu", [](World& w) {
            w.CreateObject("Menu");
            return true;
        });
        // Captures the fixture itself, so editorMode, tasks and the rest are read at load time and
        // not here.
        world.scenes().Register(1, "gameplay", [this](World& w) {
            BuildGameplay(w);
            return true;
        });
        world.scenes().Register(2, "environment", [](World& w) {
            w.CreateObject("Environment");
            return true;
        });
        // Loads at once, without a frame, so the Make helpers have a running scene to put their
        // objects in.
        world.scenes().LoadSceneNow(0);
    }
    // The time scale is static and many tests end frozen at 0.001; the next test must not inherit
    // that.
    ~LevelTest() override { Time::setTimeScale(1); }

    //---- Configuration of the gameplay scene (set before Load)
    int editorMode = 1;
    int levelChildren = 4;  // children of the mode object: levels 1..3
    std::vector<TaskSpec> tasks{{Task_Type::Break_plates, 3}, {Task_Type::Break_Vase, 2}};
    // Called last by BuildGameplay with the finished controller, so it can replace anything set
    // there.
    std::function<void(World&, Gameplay_Script_Handler&)> extraSetup;

    //---- Persistent shared instances (made in the menu scene, kept across loads)
    MyStoreHandler* MakeWallet(int balance) {
        // Written before the component exists, so the balance is in the store whenever the wallet
        // first reads it. This replaces a total that a test stored earlier, even when balance is
        // 0.
        Prefs::SetInt(PrefKeys::TotalCoinsEarned, balance);
        auto* go = world.CreateObject("Wallet");
        return go->AddComponent<MyStoreHandler>();
    }
    SoundManager_Script* MakeSoundManager() {
        auto* go = world.CreateObject("SoundManager");
        // Kept inactive while it is put together, so the manager wakes only at the end, with its
        // five channels, the listener and its clips in place.
        go->SetActive(false);
        for (int i = 0; i < 5; ++i)
            world.CreateObject("channel" + std::to_string(i), go->transform())->AddComponent<AudioSource>();
        go->AddComponent<AudioListener>();
        auto* sm = go->AddComponent<SoundManager_Script>();
        // The loop takes the addresses of the manager's own fields, so each assignment fills one
        // of them with its own clip.
        for (auto* clip : {&sm->gpSound, &sm->buttonClick, &sm->levelFail, &sm->levelComplete}) {
            auto* c = new AudioClip();
            c->length = 30;
            // The list owns the clip and the manager only refers to it. The list is declared
            // before the world, so the clips outlive the objects that use them.
            clips.emplace_back(c);
            *clip = Ref<AudioClip>(c);
        }
        go->SetActive(true);
        return sm;
    }
    // Call this before Load: it runs the world for a second, which would otherwise use up part of
    // the loading screen.
    AdMobManager* MakeAds() {
        auto* m = world.CreateObject("AdMobManager")->AddComponent<AdMobManager>();
        // The unit ids have to be in place before InitializeAds below, which sets the ads up.
        m->interID = {"inter-1"};
        m->bannerID = {"banner-1"};
        m->BigBannerID = {"big-1"};
        m->rewardedID = {"rewarded-1"};
        m->rewardedInterstitialID = {"ri-1"};
        m->isRewardedInterRequired = true;
        ZelkAdsManager::InitializeAds(true, nullptr);
        // The simulated service answers on the virtual clock, so initialization completes only
        // while the world runs.
        world.RunSeconds(1);
        // An EXPECT, because googletest's ASSERT macros return without a value and cannot be used
        // in a function that returns one.
        EXPECT_TRUE(ZelkAdsManager::IsInitialized());
        return m;
    }

    //---- Running
    // Loads the gameplay scene (the controller starts up as it wakes).
    Gameplay_Script_Handler* Load() {
        // Only a request; the frame that follows carries it out. A repeated call replaces the
        // scene, so controller and object pointers from before are no longer valid.
        world.scenes().LoadScene(1);
        world.RunFrames(1);
        return Controller();
    }
    // Reads the static reference afresh each time, so it follows scene changes and is null in the
    // menu.
    Gameplay_Script_Handler* Controller() const { return Gameplay_Script_Handler::gsh.get(); }
    // Loading screen, objective dialog, OK, and the 2.5 s until the controls are back.
    Gameplay_Script_Handler* LoadAndStart() {
        auto* c = Load();
        // Just past the 2 s of the loading screen, since OK is pressed on the dialog that follows
        // it.
        world.RunSeconds(2.1);
        EXPECT_TRUE(c->objective_dailoug->activeSelf());
        c->Ok_dailoug_pressed();
        // Just past the 2.5 s the start takes. On return about 0.4 s are left until the skip
        // offer, which comes 3 s after OK.
        world.RunSeconds(2.6);
        EXPECT_EQ(c->gameState, GameState::Started);
        return c;
    }
    void Seconds(double s) { world.RunSeconds(s); }
    void Frames(int n) { world.RunFrames(n); }
    // Runs real seconds while recording every new text `label` shows.
    Strings RecordTexts(const Ref<Text>& label, double seconds) {
        Strings seen;
        // The text already on the label counts as seen and is not recorded. A null label gives an
        // empty list, though the time still runs.
        std::string last = label ? label->text : "";
        // Sixty frames to a second, rounded to the nearest: 0.1 s gives 6.5, cut to 6 frames.
        // Without the added half, a product just under 6 would be cut to 5.
        const int frames = int(seconds * 60 + 0.5);
        for (int i = 0; i < frames; ++i) {
            world.RunFrames(1);
            // Looks once a frame, so of two changes within one frame only the last is recorded.
            if (label && label->text != last) {
                last = label->text;
                // An empty text is remembered but not recorded, so the same text shown again after
                // a blank counts as new: "3", blank, "3" gives two entries.
                if (!last.empty()) seen.push_back(last);
            }
        }
        return seen;
    }
    Strings Events() const { return analytics.Names(); }
    int CountEvent(const std::string& name) const {
        int n = 0;
        // Adds 1 for each exact match, so Level_Failed_1 does not count Level_Failed_10.
        for (auto& e : analytics.Names()) n += e == name;
        return n;
    }
    GameObject* ModeObject() const { return world.Find("Mode"); }
    // The index is the level number, from 0 to levelChildren - 1. It needs the gameplay scene,
    // since the Mode object is made there.
    GameObject* LevelObject(int n) const { return ModeObject()->transform()->GetChild(n)->gameObject(); }

    // Members, in the order they must be made and torn down.
    SimulatedAdService ads;
    // Declared after its service, so the slot is emptied before the service is destroyed; the
    // pairs below follow the same order.
    ServiceSlot<AdService>::Scope installedAds{&ads};
    RecordingAnalytics analytics;
    ServiceSlot<AnalyticsService>::Scope installedAnalytics{&analytics};
    ScopedFakeDevice device;
    MemoryPrefStore prefs;
    ServiceSlot<PrefStore>::Scope installedPrefs{&prefs};
    LogCapture logs;
    std::vector<std::unique_ptr<AudioClip>> clips;
    // Declared last and so destroyed first: objects that save preferences or call services while
    // being torn down still find them installed.
    World world;

private:
    static GameObject* Hidden(World& w, const std::string& name, Transform* parent = nullptr) {
        auto* go = w.CreateObject(name, parent);
        go->SetActive(false);
        return go;
    }
    static Ref<Text> Label(World& w, const std::string& name, Transform* parent = nullptr) {
        return Ref<Text>(w.CreateObject(name, parent)->AddComponent<Text>());
    }

    // Runs on every load. Most objects start in the state opposite to the one start-up should give
    // them, so a test can tell that the controller changed them.
    void BuildGameplay(World& w) {
        // The interface and dialogs come first in the scene; the controller wakes after them.
        auto* ui = w.CreateObject("UI");
        Transform* u = ui->transform();
        auto* objective = Hidden(w, "ObjectiveDialog", u);
        w.CreateObject("Title", objective->transform());
        auto* body = w.CreateObject("Body", objective->transform());
        // The controller is handed the dialog but no reference to this text, so the names and the
        // nesting Title, Body, ObjectiveText are part of the set-up.
        w.CreateObject("ObjectiveText", body->transform())->AddComponent<Text>();

        auto* tasksPanel = Hidden(w, "TasksPanel", u);
        auto* listContent = w.CreateObject("TaskRows", tasksPanel->transform());
        // Kept outside the list's content, so the template itself is not one of the rows. Its
        // Objective points at its own child labels and images.
        auto* rowTemplate = Hidden(w, "RowTemplate", u);
        auto* rowObjective = rowTemplate->AddComponent<Objective>();
        rowObjective->objectiveText = Label(w, "RowText", rowTemplate->transform());
        rowObjective->objectiveProgressText = Label(w, "RowProgress", rowTemplate->transform());
        rowObjective->objectiveProgressFiller =
            Ref<Image>(w.CreateObject("RowFill", rowTemplate->transform())->AddComponent<Image>());
        // Hidden from the start, so a row begins without its done mark.
        auto* mark = Hidden(w, "RowDone", rowTemplate->transform());
        rowObjective->objectiveStatus = Ref<Image>(mark->AddComponent<Image>());
        auto* list = tasksPanel->AddComponent<ListCreator>();
        list->item = Ref<GameObject>(rowTemplate);
        list->content = Ref<GameObject>(listContent);

        auto* slogans = w.CreateObject("SloganPanel", u);
        auto* sloganTemplate = Hidden(w, "SloganTemplate", u);
        auto* hurts = w.CreateObject("HurtPanel", u);
        auto* hurtTemplate = Hidden(w, "HurtTemplate", u);

        auto* mode = w.CreateObject("Mode");
        for (int n = 0; n < levelChildren; ++n) {
            // Created in order, which makes the child index equal to the level number; LevelObject
            // depends on that. All start hidden, so a level seen active was switched on by the
            // controller.
            auto* level = Hidden(w, "Level" + std::to_string(n), mode->transform());
            w.CreateObject("Content", level->transform());
            auto* spawn = w.CreateObject("Spawn", level->transform());
            // A different x for each level, so a test can tell whose spawn point was used.
            spawn->transform()->setPosition(Vec3(float(n), 0, 5));
            Hidden(w, "CompleteTrigger", level->transform());
            auto* def = level->AddComponent<Level_Model_Destruction>();
            def->Objective_text = "Objective of level " + std::to_string(n);
            for (auto& t : tasks) {
                // A new model for each level and task, so the levels share no task data.
                Task_Model m;
                m.taskType = t.type;
                m.Target = t.target;
                def->Tasks.push_back(m);
            }
        }

        auto* go = w.CreateObject("GameplayController");
        auto* c = go->AddComponent<Gameplay_Script_Handler>();
        // Modes count from 1 and the list from 0. With editorMode 2 the list is one empty entry
        // followed by the mode object. It must be at least 1, or the index below would wrap
        // around.
        c->EditorModeID = editorMode;
        c->Modes.assign(size_t(editorMode), Ref<GameObject>());
        c->Modes[size_t(editorMode - 1)] = Ref<GameObject>(mode);
        c->objective_dailoug = Ref<GameObject>(objective);
        c->Tasks_Panel = Ref<GameObject>(tasksPanel);
        // The overlay starts on and the loading screen off; start-up is expected to swap the two,
        // and to swap them back when loading ends.
        c->overlayCanvases = Ref<GameObject>(w.CreateObject("Overlay", u));
        c->loadingScreenObject = Ref<GameObject>(Hidden(w, "Loading", u));
        c->secObjective_dailoug = Ref<GameObject>(Hidden(w, "SecObjective", u));
        c->pause_dailoug = Ref<GameObject>(Hidden(w, "PauseDialog", u));
        c->level_fail = Ref<GameObject>(Hidden(w, "FailDialog", u));
        c->level_complete = Ref<GameObject>(Hidden(w, "CompleteDialog", u));
        c->rewarded_interstitial_dialoug = Ref<GameObject>(Hidden(w, "CountdownDialog", u));
        c->timer_text = Label(w, "CountdownText", u);
        c->Total_coins_Gp = Label(w, "CoinCountUp", u);
        c->Coins_Failed_text = Label(w, "FailCoins", u);
        c->Coin_Paused_text = Label(w, "PauseCoins", u);
        c->Total_Coins = Label(w, "TotalCoins", u);
        c->Level_Coins = Label(w, "LevelCoins", u);
        c->Total_count_collisons = Ref<Text>(Hidden(w, "HitLine", u)->AddComponent<Text>());
        c->Main_Total_count_collisons = Label(w, "HitPoints", u);
        c->Hit_count_Object = Ref<GameObject>(Hidden(w, "HitPanel", u));
        c->Total_count_Object = Ref<GameObject>(Hidden(w, "CountPanel", u));
        // Both canvases start on and the completion canvas off, the picture during play; a shown
        // completion reverses all three.
        c->game_canvas = Ref<GameObject>(w.CreateObject("GameCanvas", u));
        c->cf2_canvas = Ref<GameObject>(w.CreateObject("TouchCanvas", u));
        c->complete_canvas = Ref<GameObject>(Hidden(w, "CompleteCanvas", u));
        c->Skip_canvas = Ref<GameObject>(Hidden(w, "SkipCanvas", u));
        c->skip_cutScene_button = Ref<GameObject>(Hidden(w, "SkipCutscene", u));
        c->Revive_panel = Ref<GameObject>(Hidden(w, "RevivePanel", u));
        // Hidden here together with the three coin and objective panels below, since start-up is
        // expected to show all four.
        c->Health_Bar = Ref<GameObject>(Hidden(w, "HealthBar", u));
        c->Total_Coins_obj = Ref<GameObject>(Hidden(w, "TotalCoinsObj", u));
        c->Levels_Coins_Obj = Ref<GameObject>(Hidden(w, "LevelCoinsObj", u));
        c->Objective_Obj = Ref<GameObject>(Hidden(w, "ObjectiveObj", u));
        c->Slogan_panel = Ref<GameObject>(slogans);
        c->Slogans = Ref<GameObject>(sloganTemplate);
        c->Hurt_panel = Ref<GameObject>(hurts);
        c->Hurt_Slogan = Ref<GameObject>(hurtTemplate);
        // Hidden until the level has started: the controller shows them 2.5 s after OK, and
        // pausing hides them again.
        for (int i = 0; i < 3; ++i)
            c->gameplay_buttons.push_back(Ref<GameObject>(Hidden(w, "Control" + std::to_string(i), u)));
        // Start-up moves the player to the spawn point but must leave it hidden, so it is built
        // inactive.
        auto* player = Hidden(w, "Player");
        c->thirdPersonPlayer = Ref<GameObject>(player);
        auto* rig = Hidden(w, "PlayerCamRig");
        // On a child and not on the rig itself, so the controller has to look below the rig to set
        // the far clip.
        w.CreateObject("Camera", rig->transform())->AddComponent<Camera>();
        c->thirdPersonPlayerCam = Ref<GameObject>(rig);
        c->rateUsURL = "https://example.com/store";
        // Comes after all the wiring but before the builder returns. A std::function with no
        // target must not be called, hence the test.
        if (extraSetup) extraSetup(w, *c);
    }
};

}  // namespace tabby::game::testing

// A menu scene built in code: the persistent sound manager with its five channels, every
// screen of the menu controller, three level pages of ten levels each, the hourly bonus
// chest, and a stand-in gameplay scene (scene 1) so loads can be seen. Tests set stored keys
// first, then call LoadMenu() and drive frames on the headless clock.
#pragma once
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/anim/animator.h"
#include "engine/anim/particle_system.h"
#include "engine/audio/audio_listener.h"
#include "engine/audio/audio_source.h"
#include "engine/core/log.h"
#include "engine/core/scene_manager.h"
#include "engine/core/service_slot.h"
#include "engine/core/world.h"
#include "engine/device/device.h"
#include "engine/prefs/memory_pref_store.h"
#include "engine/prefs/prefs.h"
#include "engine/render/render_settings.h"
#include "engine/services/analytics_service.h"
#include "engine/services/recording_analytics.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/slider.h"
#include "engine/ui/text.h"
#include "game/frontend/level_selection_handler.h"
#include "game/frontend/menus_script_handler.h"
#include "game/frontend/sound_manager_script.h"

namespace tabby::game::testing {

// SetUp registers two scenes but loads neither; LoadMenu loads scene 0, which makes BuildMenu
// create the objects and fill the raw pointers of the fixture. Those pointers are null before the
// first load and may be used only while that menu scene is loaded. The helpers such as page() and
// channel() go through them or through the sound manager, so they too need LoadMenu first. Clips,
// sprites, the sky and the services are fixture members, and TearDown destroys the world before
// any of them.
constexpr int kLevelsPerPage = 10;

// A lockable button as the scene gives it: locked (marker shown, not interactable), no highlight.
inline GameObject* MakeLockableButton(World& w, const std::string& name, Transform* parent, int markerChild) {
    GameObject* b = w.CreateObject(name, parent);
    // The lock is the last child, with labels before it: markerChild 0 gives just "lock", and 1
    // gives "label0" and then "lock".
    for (int i = 0; i <= markerChild; ++i)
        w.CreateObject(i == markerChild ? "lock" : "label" + std::to_string(i), b->transform());
    // Starting locked and without highlight means that an open or highlighted button in a test was
    // changed by the code being tested.
    b->AddComponent<Button>()->interactable = false;
    b->AddComponent<Animator>()->setEnabled(false);
    return b;
}

// The index must be the one the button was made with: 0 for mode buttons, 1 for level buttons.
inline GameObject* LockMarker(GameObject* button, int markerChild) {
    return button->transform()->GetChild(markerChild)->gameObject();
}

class MenuFixture : public ::testing::Test {
protected:
    MemoryPrefStore store;
    // Each scope follows the object it installs, so it is undone before that object is destroyed.
    ServiceSlot<PrefStore>::Scope installedPrefs{&store};
    RecordingAnalytics analytics;
    ServiceSlot<AnalyticsService>::Scope scopedAnalytics{&analytics};
    ScopedFakeDevice device;
    LogCapture logs;
    AudioClip mmSound, gpSound, clickSound, blastSound, winSound, rainSound;
    Sprite bonusOn, bonusOff;
    std::unique_ptr<World> world;

    // Objects of the current menu scene (refilled at every menu load).
    Menus_Script_Handler* menu = nullptr;
    GameObject* mainMenu = nullptr;
    GameObject* mainMenu3d = nullptr;
    GameObject* exitDialog = nullptr;
    GameObject* loading = nullptr;
    GameObject* characterSelection = nullptr;
    GameObject* character3d = nullptr;
    GameObject* settings = nullptr;
    Slider* volumeSlider = nullptr;
    Slider* musicSlider = nullptr;
    GameObject* modeSelection = nullptr;
    // Indexed by mode number from 1 to 3. Slot 0 stays null, here and in levelPage.
    GameObject* modeButton[4] = {};
    GameObject* levelPage[4] = {};
    GameObject* hourlyDialog = nullptr;
    GameObject* chestDialog = nullptr;
    GameObject* chestParticles = nullptr;
    AudioSource* chestSound = nullptr;
    GameObject* canvas1 = nullptr;
    GameObject* canvas2 = nullptr;
    // RenderSettings is given a pointer to this material, so it has to live as long as the world
    // that turns it.
    Material sky;

    void SetUp() override {
        SetLogToStderr(false);
        // The listener volume is shared by all tests in the process, so each one starts from full
        // volume.
        AudioListener::SetVolume(1);
        world = std::make_unique<World>();
        // The lambda captures the fixture, so every load of scene 0 points the members at the
        // newly built objects.
        world->scenes().Register(0, "menu", [this](World& w) { return BuildMenu(w); });
        // Its one named object is enough for a test to tell that the gameplay scene has replaced
        // the menu.
        world->scenes().Register(1, "gameplay", [](World& w) {
            w.CreateObject("GameplayRoot");
            return true;
        });
    }
    void TearDown() override {
        // Destroyed here and not with the members, because scene components hold pointers to this
        // fixture's clips and sprites, which must still exist.
        world.reset();
        SetLogToStderr(true);
    }

    // Loads the menu scene now and runs its first frame (Start).
    void LoadMenu() {
        ASSERT_TRUE(world->scenes().LoadSceneNow(0));
        // Set between the load and the first frame, so the menu has a sky to turn from its first
        // update.
        RenderSettings::SetSkybox(&sky);
        world->RunFrames(1);
    }

    SoundManager_Script* sound() { return SoundManager_Script::_instance.get(); }
    // The index follows the order in which BuildMenu creates the children: 0 music, 1 unused, 2
    // effects, 3 result, 4 rain. Tests use 2 to see whether a click was played.
    AudioSource* channel(int i) { return sound()->transform()->GetChild(i)->gameObject()->GetComponent<AudioSource>(); }
    Level_Selection_Handler* page(int mode) { return levelPage[mode]->GetComponent<Level_Selection_Handler>(); }
    // Levels count from 1 and the list from 0, so level 1 is element 0. `level` must be 1 to 10,
    // since 0 would turn into a huge index.
    GameObject* levelButton(int mode, int level) { return page(mode)->levels[size_t(level - 1)].get(); }
    // Both signs must agree: a visible marker on a button that can still be pressed is not counted
    // as locked.
    bool locked(GameObject* button, int markerChild) {
        return LockMarker(button, markerChild)->activeSelf() && !button->GetComponent<Button>()->interactable;
    }
    // The highlight is the button's Animator being switched on, which is separate from its lock.
    bool highlighted(GameObject* button) { return button->GetComponent<Animator>()->enabled(); }
    int activeScene() { return world->scenes().GetActiveScene().buildIndex; }

private:
    GameObject* Screen(World& w, const std::string& name, bool active, Transform* parent = nullptr) {
        GameObject* g = w.CreateObject(name, parent);
        g->SetActive(active);
        return g;
    }

    bool BuildMenu(World& w) {
        // The persistent sound manager, as the first scene carries it (a later copy removes itself).
        GameObject* sm = w.CreateObject("SoundManager");
        // This order fixes the channel numbers, so a new channel belongs at the end. With
        // playOnAwake off, a channel sounds only when code starts it.
        for (const char* ch : {"music", "unused", "effects", "result", "rain"})
            w.CreateObject(ch, sm->transform())->AddComponent<AudioSource>()->playOnAwake = false;
        // Added after the channels, so they are already in place as children when the script looks
        // for them.
        auto* s = sm->AddComponent<SoundManager_Script>();
        s->mmSound = &mmSound;
        s->gpSound = &gpSound;
        s->buttonClick = &clickSound;
        s->blastsound = &blastSound;
        s->levelComplete = &winSound;
        s->rainSound = &rainSound;
        // Thirty seconds outlasts the short waits in the tests, so a started sound does not end
        // before isPlaying is checked.
        for (AudioClip* c : {&mmSound, &gpSound, &clickSound, &blastSound, &winSound, &rainSound}) c->length = 30;

        canvas1 = Screen(w, "Canvas1", true);
        canvas2 = Screen(w, "Canvas2", false);
        Transform* ui = canvas1->transform();
        mainMenu = Screen(w, "MainMenu", false, ui);
        mainMenu3d = Screen(w, "MainMenu3D", true);
        exitDialog = Screen(w, "ExitDialog", false, ui);
        loading = Screen(w, "Loading", false, canvas2->transform());
        GameObject* forward = Screen(w, "ForwardPage", false, ui);
        GameObject* reverse = Screen(w, "ReversePage", false, ui);
        characterSelection = Screen(w, "CharacterSelection", false, ui);
        character3d = Screen(w, "Character3D", false);
        settings = Screen(w, "Settings", false, ui);
        volumeSlider = w.CreateObject("Volume", settings->transform())->AddComponent<Slider>();
        musicSlider = w.CreateObject("Music", settings->transform())->AddComponent<Slider>();
        volumeSlider->value = 0.75f;  // scene defaults, overwritten or kept by start-up
        musicSlider->value = 0.75f;
        modeSelection = Screen(w, "ModeSelection", false, ui);
        // The final 0 puts the lock at the first child, unlike level buttons, which have a label
        // before it.
        for (int m = 1; m <= 3; ++m)
            modeButton[m] = MakeLockableButton(w, "Mode" + std::to_string(m), modeSelection->transform(), 0);
        // Mode 1 is open in the scene: no lock, pressable, highlighted.
        LockMarker(modeButton[1], 0)->SetActive(false);
        modeButton[1]->GetComponent<Button>()->interactable = true;
        modeButton[1]->GetComponent<Animator>()->setEnabled(true);

        for (int m = 1; m <= 3; ++m) {
            // The page is inactive before its script is added, and its lists are filled before the
            // menu activates it, which is when it reads the stored unlock value.
            levelPage[m] = Screen(w, "LevelPage" + std::to_string(m), false, ui);
            auto* p = levelPage[m]->AddComponent<Level_Selection_Handler>();
            for (int l = 1; l <= kLevelsPerPage; ++l) {
                // Level l lands at index l - 1 in both lists. Filling them in the same loop keeps
                // one objective for each level, as the content check requires.
                p->levels.push_back(MakeLockableButton(w, "Level" + std::to_string(l), levelPage[m]->transform(), 1));
                p->Objectives.push_back("Objective " + std::to_string(l));
            }
            p->objective_text_field = w.CreateObject("Objective", levelPage[m]->transform())->AddComponent<Text>();
            p->rewardedVideoOffer = w.CreateObject("VideoOffer", levelPage[m]->transform());
        }

        hourlyDialog = Screen(w, "HourlyDialog", false, ui);
        chestDialog = Screen(w, "ChestDialog", false, ui);
        chestParticles = Screen(w, "ChestParticles", false);
        chestParticles->AddComponent<ParticleSystem>();
        chestSound = w.CreateObject("ChestSound")->AddComponent<AudioSource>();
        // Off, so that a playing chest sound proves that opening the chest started it.
        chestSound->playOnAwake = false;
        chestSound->clip = &winSound;
        auto* bonusImage = w.CreateObject("HourlyButton", ui)->AddComponent<Image>();
        auto* bonusText = w.CreateObject("HourlyCaption", ui)->AddComponent<Text>();

        // Created last, when every object it refers to already exists.
        menu = w.CreateObject("Menu")->AddComponent<Menus_Script_Handler>();
        menu->main_menu_screen = mainMenu;
        menu->main_menu_3d = mainMenu3d;
        menu->exit_dialogue = exitDialog;
        menu->loadingScreenObject = loading;
        menu->forward_page_anim = forward;
        menu->reverse_page_anim = reverse;
        menu->Character_Selection_Screen = characterSelection;
        menu->character_selection_3d = character3d;
        menu->settings_Dialoug = settings;
        menu->volumeSilder_ref = volumeSlider;
        menu->musicSilder_ref = musicSlider;
        menu->Mode_Selections = modeSelection;
        menu->mode_button1 = modeButton[1];
        menu->mode_button2 = modeButton[2];
        menu->mode_button3 = modeButton[3];
        menu->level_selection_Mode1 = levelPage[1];
        menu->level_selection_Mode2 = levelPage[2];
        menu->level_selection_Mode3 = levelPage[3];
        menu->hourlyBonusDialog = hourlyDialog;
        menu->openChestDialog = chestDialog;
        menu->chestParticles = chestParticles;
        menu->chectOpenSound = chestSound;
        menu->hourlyBonusImageComponent = bonusImage;
        menu->hourlyBonusAvailable = &bonusOn;
        menu->hourlyBonusUnAvailable = &bonusOff;
        menu->hourlyBonusTimer = bonusText;
        menu->canvas1 = canvas1;
        menu->canvas2 = canvas2;
        // The six addresses all differ, so a link test can tell which field a button opened.
        menu->rateUsAddress = "market://details?id=town.tabby";
        menu->crossPromoAddress = "https://example.com/quenby";
        menu->iconAddress = "https://example.com/icon";
        menu->moreAppsAddress = "https://example.com/developer";
        menu->privacyAddress = "https://example.com/privacy";
        menu->facebookAddress = "https://example.com/social";
        return true;
    }
};

}  // namespace tabby::game::testing

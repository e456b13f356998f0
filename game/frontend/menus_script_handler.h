// Menus_Script_Handler: the controller of the menu scene (scene 0), published as `msh`.
//
// Start-up, in order: menu music; the 4 s loading cover (real time); return routing (after the
// last level of a mode, "Coming_GP" = "Yes" lands on character selection; after a skipped
// level, "Coming_GP1" = "Yes" lands on the stored mode's level page; both keys are consumed);
// menu music again; the settings sliders handed to the sound manager; the stored volumes
// ("savedVolume" 0.3, "savedMusicVolume" 0.9); the large banner hidden; the mode unlock refresh.
//
// Mode unlock refresh: mode 2 opens when "unlockLevel_mode1" is 7 or more (level 6 of mode 1
// completed) or "unlock_mode2" is 1; mode 3 when "unlockLevel_mode2" is 6 or more or
// "unlock_mode3" is 1 (the bonus, timer and video unlocks); the mode 5 card when "unlock_mode5"
// is 1 (its countdown). An open mode's button loses its lock overlay (first child) and becomes
// interactable; the highlight sits on the newest open mode of 1 to 3.
//
// Every frame: the back key returns from a level page to character selection and elsewhere
// opens the exit dialog; the sky turns 2 degrees per second of game time.
//
// Designer-set fields: the screens and dialogs below (every one required unless marked
// optional), and the six outward addresses (http, https or market; others are refused).
// Put this component on an object outside `canvas1`: the loading cover deactivates that
// canvas, which would stop the controller's routines.
#pragma once
#include <string>

#include "engine/audio/audio_source.h"
#include "engine/core/component.h"
#include "engine/core/game_object.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"  // slider.h names RectTransform fields without its definition
#include "engine/ui/slider.h"
#include "engine/ui/sprite.h"
#include "engine/ui/text.h"

namespace tabby::game {

class Menus_Script_Handler : public Behaviour {
public:
    static inline Ref<Menus_Script_Handler> msh;  // the shared instance

    static constexpr double kCoverFirstWait = 1;     // cover shown, then the 3D backdrop hides
    static constexpr double kCoverSecondWait = 3;    // then the cover lifts (4 s in all)
    static constexpr double kGameplayCoverWait = 4;  // cover before the gameplay scene loads
    static constexpr int kGameplayScene = 1;
    static constexpr int kMode2UnlockLevel = 7;  // "unlockLevel_mode1" that opens mode 2
    static constexpr int kMode3UnlockLevel = 6;  // "unlockLevel_mode2" that opens mode 3
    static constexpr float kSkyDegreesPerSecond = 2;

    //---- Screens
    Ref<GameObject> main_menu_screen;
    Ref<GameObject> main_menu_3d;  // optional
    Ref<GameObject> exit_dialogue;
    Ref<GameObject> loadingScreenObject;
    Ref<GameObject> forward_page_anim;
    Ref<GameObject> reverse_page_anim;
    Ref<GameObject> Character_Selection_Screen;
    Ref<GameObject> character_selection_3d;  // optional
    Ref<GameObject> settings_Dialoug;
    Ref<Slider> volumeSilder_ref;
    Ref<Slider> musicSilder_ref;
    Ref<GameObject> Mode_Selections;
    Ref<GameObject> mode_button1, mode_button2, mode_button3;
    Ref<GameObject> mode_button5;  // optional: the mode 5 card, opened by its 2-day countdown
    Ref<GameObject> level_selection_Mode1, level_selection_Mode2, level_selection_Mode3;
    //---- Hourly bonus chest
    Ref<GameObject> hourlyBonusDialog;
    Ref<GameObject> openChestDialog;
    Ref<GameObject> chestParticles;
    Ref<AudioSource> chectOpenSound;
    Ref<Image> hourlyBonusImageComponent;
    Ref<Sprite> hourlyBonusAvailable, hourlyBonusUnAvailable;
    Ref<Text> hourlyBonusTimer;
    //---- Canvases
    Ref<GameObject> canvas1;  // optional: the normal menu canvas
    Ref<GameObject> canvas2;  // optional: the canvas of the loading cover
    //---- Outward addresses
    std::string rateUsAddress;      // this game's store page
    std::string crossPromoAddress;  // the cross-promoted product (cp)
    std::string iconAddress;        // the second promoted product
    std::string moreAppsAddress;    // the maker's developer page
    std::string privacyAddress;     // the privacy policy
    std::string facebookAddress;    // the maker's social page

    //---- Screen routing
    void playButton();
    void Select_Mode(int mode_num);
    void Select_Dog();
    void backButton_Dogselection();
    void backbutton_Modeselection();
    void backButton_levelselection();
    void forward_anim(GameObject* screen_to_on);
    void forward_anim1(GameObject* screen_to_on);
    void reverse_anim(GameObject* screen_to_on);
    void right_clicked(GameObject* screen_to_on);
    void left_clicked(GameObject* screen_to_on);
    void settingsDialoug(bool temp);
    void changeQuality_Settings(int temp);
    void app_exit();
    void button_sound();
    // Mode buttons opened from the stored progress and unlock keys.
    void RefreshModeUnlocks();

    //---- Hourly bonus chest
    void GiveHourlyBonus();
    Routine HandleChestParticles();

    //---- Loading
    // Starts loadScreenDisplayAsync() (once: a second request while loading is ignored).
    void async_load();
    Routine loadScreenDisplayAsync();
    Routine loadScreenDisplay();

    //---- Outward links
    void rateUSButton();
    void cp();
    void iconButton();
    void moreAppsButton();
    void privacyButton_Click();
    void Facebook();

    // Which mode's level page the controller has opened.
    bool inLevelSelection(int mode) const;

    void Awake() override;
    void OnEnable() override;
    void Start() override;
    void Update() override;
    void OnDestroy() override;

    TABBY_COMPONENT(
        Menus_Script_Handler,
        FIELDS(main_menu_screen, main_menu_3d, exit_dialogue, loadingScreenObject, forward_page_anim, reverse_page_anim,
               Character_Selection_Screen, character_selection_3d, settings_Dialoug, volumeSilder_ref, musicSilder_ref,
               Mode_Selections, mode_button1, mode_button2, mode_button3, mode_button5, inLevelSelection_mode1,
               inLevelSelection_mode2, inLevelSelection_mode3, level_selection_Mode1, level_selection_Mode2,
               level_selection_Mode3, hourlyBonusDialog, openChestDialog, chestParticles, chectOpenSound,
               hourlyBonusImageComponent, hourlyBonusAvailable, hourlyBonusUnAvailable, hourlyBonusTimer, canvas1,
               canvas2, rateUsAddress, crossPromoAddress, iconAddress, moreAppsAddress, privacyAddress, facebookAddress)
            METHODS(playButton, Select_Mode, Select_Dog, backButton_Dogselection, backbutton_Modeselection,
                    backButton_levelselection, forward_anim, forward_anim1, reverse_anim, right_clicked, left_clicked,
                    settingsDialoug, changeQuality_Settings, app_exit, button_sound, GiveHourlyBonus, async_load,
                    rateUSButton, cp, iconButton, moreAppsButton, privacyButton_Click, Facebook))

private:
    void showCover(bool on);
    void showTopBanner();
    bool onLevelPage() const;
    GameObject* levelPage(int mode) const;
    bool* levelPageFlag(int mode);

    bool inLevelSelection_mode1 = false;
    bool inLevelSelection_mode2 = false;
    bool inLevelSelection_mode3 = false;
    bool loadingGameplay_ = false;
};

}  // namespace tabby::game

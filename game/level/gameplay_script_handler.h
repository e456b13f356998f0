// Gameplay_Script_Handler: the controller of the gameplay scene. It picks the stored level of
// its mode, activates that level's object, loads the environment scene on top, shows the
// loading screen and the objective dialog, and settles the level once as complete or failed:
// coins, progress, analytics, the end-of-level dialogs and the ad sequence that follows them.
// Level content reaches it through `gsh` (level_complete_dailoug, level_fail_dailoug, pop-ups,
// spawn, fade). Start-up runs in Awake, so set `EditorModeID` before the object wakes; it also
// puts the player on the level's spawn point, so the loading screen and the objective dialog
// show the level's own place behind them.
//
// Scene layout it expects:
//   Modes[m - 1]          mode m; its child n is level n's object (child 0 is never a level)
//   level object          child 1: the player spawn point; last child: level-complete trigger;
//                         carries a Level_Model_Destruction whose Objective_text is shown
//   objective_dailoug     child 1 / child 0 carries the Text that receives the objective text
//
// Designer-set fields beyond the scene references: `EditorModeID` (mode of this scene), `ran`
// (level index of the level-complete trigger in mode 5), `rateUsURL` (store page of Rate us).
#pragma once
#include <string>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/game_object.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "game/core/game_state.h"
#include "game/core/notification.h"
#include "game/services/ads/rewarded_interstitial_handler.h"

namespace tabby::game {

class Level_Model_Destruction;

class Gameplay_Script_Handler : public Behaviour, public IRewardedInterstitialHandler {
public:
    GameState gameState = GameState::Loading;
    std::vector<Ref<GameObject>> taskclone;           // objective rows of the task list
    static inline Notification<> onObjectiveClicked;  // raised by the objective dialog's OK
    int CurrentModeID = 0;
    int CurrentLevelID = 0;
    int UnlockedLevels = 0;
    int EditorModeID = 1;
    Ref<GameObject> overlayCanvases;
    Ref<GameObject> objective_dailoug;
    Ref<GameObject> secObjective_dailoug;
    std::vector<Ref<GameObject>> gameplay_buttons;
    Ref<GameObject> loadingScreenObject;
    Ref<GameObject> pause_dailoug;
    Ref<GameObject> level_fail;
    Ref<GameObject> level_complete;
    Ref<GameObject> rewarded_interstitial_dialoug;
    std::vector<Ref<GameObject>> totalLevels_mode;  // children of the current mode object
    std::vector<Ref<GameObject>> Modes;
    bool level_complete_or_fail_event = false;  // the level has been settled
    bool displayAdsOnce = false;
    bool level_complete_test = false;  // test switches: the next frame completes / fails
    bool level_fail_test = false;
    Ref<Image> fadeToBlack;
    Ref<GameObject> thirdPersonControl;
    Ref<GameObject> thirdPersonPlayerCam;
    Ref<GameObject> thirdPersonPlayer;
    Ref<GameObject> Tasks_Panel;
    Ref<GameObject> Skip_canvas;
    Ref<Text> Coins_Failed_text;
    Ref<Text> Coin_Paused_text;
    int selectedDog = 0;
    Ref<GameObject> Health_Bar;
    static inline Ref<Gameplay_Script_Handler> gsh;  // controller of the running gameplay scene
    Ref<Text> Total_Coins;
    Ref<Text> Level_Coins;
    Ref<GameObject> Total_Coins_obj;
    Ref<GameObject> Levels_Coins_Obj;
    Ref<GameObject> Objective_Obj;
    Ref<CanvasGroup> Canvas;     // gameplay interface opacity (0 during cutscenes)
    Ref<CanvasGroup> Canvas_CF;  // touch controls opacity
    Ref<GameObject> Revive_panel;
    Ref<GameObject> Slogans;       // template of the task-hit pop-up
    Ref<GameObject> Slogan_panel;  // parent of the task-hit pop-ups
    Ref<GameObject> Hurt_panel;    // parent of the hurt pop-ups
    Ref<GameObject> Hurt_Slogan;   // template of the hurt pop-up
    Ref<Text> Total_count_collisons;
    Ref<Text> Main_Total_count_collisons;
    Ref<GameObject> Total_count_Object;
    Ref<GameObject> Hit_count_Object;
    Ref<GameObject> game_canvas;
    Ref<GameObject> cf2_canvas;
    Ref<GameObject> complete_canvas;
    Ref<GameObject> skip_cutScene_button;
    bool isCoins = false;       // the next completed rewarded video doubles the wallet
    bool isSkipLevel = false;   // ... or skips the level
    bool nothank_bool = false;  // No thanks pressed: the countdown ends without an ad
    Ref<Text> timer_text;
    std::vector<Ref<GameObject>> taskObjects;
    Ref<Text> Total_coins_Gp;
    float farClipPlane = 250;
    int Total_point_dummy = 0;
    int ran = 0;
    int coinstemp1 = 0;
    int coinstemp = 0;
    std::string rateUsURL;

    // Scene references that no code uses (kept so the scene's values load).
    bool isDebug = false;
    int EditorLevelID = 0;
    int EditorCatID = 0;
    std::vector<Ref<GameObject>> cameraSpaceCanvases;
    Ref<GameObject> sprayingWater, levelTasks, timerBg, level_complete_trigger, Rewarded_button, unlockalternatehome,
        unlockalternatenext, option, Mode_Congrats_panel, tutorial, mission_comlete, training_mode, park_mode,
        home_destruction_fun;
    int options_count = 0;

    //---- Level results (called by level content)
    void level_complete_dailoug(float delay);
    void level_fail_dailoug(float time_delay);
    void showAds();

    //---- Services to level content
    void hide_all_game_play_buttons();
    void show_all_game_play_buttons();
    void Show_Slogn();
    void Show_Hurt_Slogan();
    void Show_Total_collisions(int count, int Total_points, const std::string& Name);
    void Player_Spawn();
    void enableLevelCompleteTrigger();
    void FadeScreen(float duration);
    void loadNextLevel(int levelNumber);
    void objective_text(const std::string& temp);
    void initializeObjective_Text();

    //---- Buttons
    void Ok_dailoug_pressed();
    void Ok_dailoug_pressedSec();
    void pause_game_play();
    void resume_game_play();
    void restart_game_play();
    void home();
    void next_button_pressed();
    void nothanks();
    void not_now_rate();
    void rateUSButton();
    void showRewardedAd();
    void showRewardedAdforSkipLevel();
    void Skip_button();

    //---- Rewards
    void RewardedVideoComplete();
    void skip_level();
    void onRewardGranted() override;
    void onRewardAdDismissedBeforeGrant() override;
    void UpdateCoins();
    // Raises mode 1's unlock when its selected level is the highest unlocked one.
    void RecordUnlock();
    void UpdateCoinsPaused();
    void UpdateCoinsfail();

    // The destruction-level definition of the level being played, or null.
    Level_Model_Destruction* CurrentDefinition() const;
    // The object of the level being played, or null.
    GameObject* CurrentLevelObject() const;
    // Whether the Back key pauses now: not behind a loading screen, not over the revive offer or
    // an open pause dialog, and not once the level is decided.
    bool BackKeyPauses() const;

    void Awake() override;
    void Update() override;
    void OnDestroy() override;

    TABBY_COMPONENT(
        Gameplay_Script_Handler,
        FIELDS(gameState, taskclone, CurrentModeID, CurrentLevelID, UnlockedLevels, EditorModeID, overlayCanvases,
               objective_dailoug, secObjective_dailoug, gameplay_buttons, loadingScreenObject, pause_dailoug,
               level_fail, level_complete, rewarded_interstitial_dialoug, totalLevels_mode, Modes,
               level_complete_or_fail_event, displayAdsOnce, level_complete_test, level_fail_test, fadeToBlack,
               thirdPersonControl, thirdPersonPlayerCam, thirdPersonPlayer, Tasks_Panel, Skip_canvas, Coins_Failed_text,
               Coin_Paused_text, selectedDog, Health_Bar, Total_Coins, Level_Coins, Total_Coins_obj, Levels_Coins_Obj,
               Objective_Obj, Canvas, Canvas_CF, Revive_panel, Slogans, Slogan_panel, Hurt_panel, Hurt_Slogan,
               Total_count_collisons, Main_Total_count_collisons, Total_count_Object, Hit_count_Object, game_canvas,
               cf2_canvas, complete_canvas, skip_cutScene_button, isCoins, isSkipLevel, nothank_bool, timer_text,
               taskObjects, Total_coins_Gp, farClipPlane, Total_point_dummy, ran, coinstemp1, coinstemp),
        FIELDS(rateUsURL, isDebug, EditorLevelID, EditorCatID, cameraSpaceCanvases, sprayingWater, levelTasks, timerBg,
               level_complete_trigger, Rewarded_button, unlockalternatehome, unlockalternatenext, option, options_count,
               Mode_Congrats_panel, tutorial, mission_comlete, training_mode, park_mode, home_destruction_fun),
        METHODS(level_complete_dailoug, level_fail_dailoug, showAds, hide_all_game_play_buttons,
                show_all_game_play_buttons, Show_Slogn, Show_Hurt_Slogan, Player_Spawn, enableLevelCompleteTrigger,
                FadeScreen, loadNextLevel, objective_text, initializeObjective_Text, Ok_dailoug_pressed,
                Ok_dailoug_pressedSec, pause_game_play, resume_game_play, restart_game_play, home, next_button_pressed,
                nothanks, not_now_rate, rateUSButton, showRewardedAd, showRewardedAdforSkipLevel, Skip_button,
                RewardedVideoComplete, skip_level, onRewardGranted, onRewardAdDismissedBeforeGrant))

private:
    Routine loadScreenDisplay();
    Routine disable_game_play_buttons_on_start(float disable_time);
    Routine delayedTimeScaler_Pause();
    Routine CompleteLevel(float delay);
    Routine delayedTimeScaler_CompleteFail();
    Routine DelayforRewarded();
    Routine anim_coins();
    void StartCoinCountUp();
    // Gives the player the position and rotation of the current level's spawn point.
    void PlacePlayerAtSpawn();
    void DoubleWallet();
    // The pause and failure panels' balance: the wallet's, written back unchanged, kept in
    // coinstemp1 and shown in `text`; nothing without a wallet.
    void ShowWalletBalance(const Ref<Text>& text);
    RoutineHandle coinCountUp_;
};

}  // namespace tabby::game

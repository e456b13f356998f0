/*
 * Runs a level from loading to its end dialogs. Awake reads the stored progress, activates the
 * level's object and places the player; the objective dialog then starts play through the current
 * level definition. Completion and failure meet at level_complete_or_fail_event, which lets one
 * outcome show its dialog, and both go on to the slowed-down ad sequence. Coins are stored in the
 * wallet first and animated afterwards. After the slow-down, waits have to use real time, and a
 * new scene relies on Awake or the leaving method to restore the time scale.
 */
#include "game/level/gameplay_script_handler.h"

#include <cstdint>

#include "engine/audio/audio_listener.h"
#include "engine/core/clock.h"
#include "engine/core/log.h"
#include "engine/core/scene_manager.h"
#include "engine/core/transform.h"
#include "engine/core/world.h"
#include "engine/device/device.h"
#include "engine/input/input.h"
#include "engine/prefs/prefs.h"
#include "engine/render/camera.h"
#include "engine/render/render_settings.h"
#include "engine/tween/tween.h"
#include "engine/tween/value_tweens.h"
#include "engine/ui/rect_transform.h"
#include "game/core/coin_math.h"
#include "game/core/game_constants.h"
#include "game/core/pref_keys.h"
#include "game/frontend/sound_manager_script.h"
#include "game/level/level_model_destruction.h"
#include "game/level/my_store_handler.h"
#include "game/services/ads/large_banner_place.h"
#include "game/services/ads/zelk_ads_manager.h"
#include "game/services/analytics/custom_analytics.h"

namespace tabby::game {

namespace {

constexpr int kLevelReward = 500;

// Ignores an unset reference, so scene fields passed through here may be left empty.
void Show(const Ref<GameObject>& go, bool on) {
    if (go) go->SetActive(on);
}

void ShowText(const Ref<Text>& t, const std::string& s) {
    if (t) t->text = s;
}

SoundManager_Script* Sound() { return SoundManager_Script::_instance.get(); }

// Can be null, so the callers test it and skip the coin work without a wallet.
MyStoreHandler* Wallet() { return MyStoreHandler::myStoreInstance.get(); }

// The sound manager's listener is switched off while an end dialog shows.
void SetSoundListener(SoundManager_Script* sm, bool on) {
    if (!sm) return;
    if (auto* l = sm->gameObject()->GetComponentInChildren<AudioListener>(true)) l->setEnabled(on);
}

// Far clip distance for the device memory: low-memory phones draw less far.
float FarClipForMemory(int mb) {
    // The bounds are inclusive: 3072 MB gives 150, while 3073 MB gives 200.
    if (mb <= 1536) return 80;
    if (mb <= 2048) return 100;
    if (mb <= 3072) return 150;
    if (mb <= 4096) return 200;
    return 250;
}

void ShowSmartBannerTop() { ZelkAdsManager::ShowBannerAd(AdSize::FullWidthBanner(), AdAnchor::Top); }
void ShowRectBannerBottomRight() { ZelkAdsManager::ShowRectBanner(kLargeBannerSize, kLargeBannerAnchor); }

}  // namespace

//---- Start-up -------------------------------------------------------------------------------

void Gameplay_Script_Handler::Awake() {
    // Needed because the end of a level leaves the scale at 0.001, and the next and skip paths
    // load the scene again without resetting it.
    Time::setTimeScale(1);
    // Published early so that level content such as fail_call can reach the controller.
    gsh = Ref<Gameplay_Script_Handler>(this);
    gameState = GameState::Loading;

    if (auto* sm = Sound()) sm->set_AudioListinerMusic(0.5f);

    farClipPlane = FarClipForMemory(Device::systemMemorySize());
    if (thirdPersonPlayerCam)
        if (auto* cam = thirdPersonPlayerCam->GetComponentInChildren<Camera>(true)) cam->farClipPlane = farClipPlane;

    CurrentModeID = EditorModeID;
    // Shared copy of the mode; components such as DisableObjectswithLevels compare their entries
    // with it.
    GameConstants::CurrentModeID = CurrentModeID;

    CurrentLevelID = Prefs::GetInt(PrefKeys::SelectedLevelMode(CurrentModeID), 1);
    UnlockedLevels = Prefs::GetInt(PrefKeys::UnlockLevelMode(CurrentModeID), 1);
    GameConstants::currentLevelNo = CurrentLevelID;
    selectedDog = Prefs::GetInt(PrefKeys::SelectedDog, 0);

    // Filled with the mode object's children in order, so a level number is directly a child
    // index. As the default level is 1, child 0 is not what a new player starts with.
    totalLevels_mode.clear();
    const int modeIndex = CurrentModeID - 1;
    if (modeIndex >= 0 && modeIndex < int(Modes.size()) && Modes[modeIndex]) {
        for (Transform* child : Modes[modeIndex]->transform()->children())
            totalLevels_mode.push_back(Ref<GameObject>(child->gameObject()));
    } else {
        LogError("Gameplay_Script_Handler: no mode object for mode " + std::to_string(CurrentModeID));
    }

    Prefs::SetInt(PrefKeys::ChartBoastPart, 1);

    Show(Total_Coins_obj, true);
    Show(Levels_Coins_Obj, true);
    Show(Objective_Obj, true);
    Show(Health_Bar, true);

    CustomAnalytics::logDesignEvent("Level_Started_" + std::to_string(CurrentLevelID));

    if (auto* sm = Sound()) {
        sm->playMusic_Sound(sm->gpSound.get());
        SetSoundListener(sm, true);
    }

    // Additive loading keeps this scene, and with it the controller, alive beside the environment.
    if (World* w = gameObject()->world()) w->scenes().LoadScene(Scenes::Environment, LoadSceneMode::Additive);

    // A stored number past the last child activates no level, and CurrentLevelObject then returns
    // null.
    if (CurrentLevelID < int(totalLevels_mode.size())) loadNextLevel(CurrentLevelID);
    // The view behind the loading screen and the objective dialog is the level's own place.
    PlacePlayerAtSpawn();

    StartRoutine(loadScreenDisplay());
}

void Gameplay_Script_Handler::loadNextLevel(int levelNumber) {
    if (levelNumber >= 0 && levelNumber < int(totalLevels_mode.size())) Show(totalLevels_mode[levelNumber], true);
}

// Returns null for a number outside the list as well as for an empty entry, so callers must test
// the result.
GameObject* Gameplay_Script_Handler::CurrentLevelObject() const {
    if (CurrentLevelID < 0 || CurrentLevelID >= int(totalLevels_mode.size())) return nullptr;
    return totalLevels_mode[CurrentLevelID].get();
}

Level_Model_Destruction* Gameplay_Script_Handler::CurrentDefinition() const {
    return Level_Model_Destruction::instance.get();
}

Routine Gameplay_Script_Handler::loadScreenDisplay() {
    Show(overlayCanvases, false);
    Show(loadingScreenObject, true);
    // This wait runs on game time and relies on the scale of 1 set in Awake.
    co_await WaitSeconds(2);
    Show(loadingScreenObject, false);
    Show(overlayCanvases, true);
    initializeObjective_Text();
}

void Gameplay_Script_Handler::initializeObjective_Text() {
    if (auto* def = CurrentDefinition()) objective_text(def->Objective_text);
    Show(objective_dailoug, true);
}

void Gameplay_Script_Handler::objective_text(const std::string& temp) {
    if (!objective_dailoug) return;
    Transform* t = objective_dailoug->transform();
    // The label is found by position, as the first child of the dialog's second child. A dialog
    // laid out differently keeps its text.
    if (t->childCount() < 2 || t->GetChild(1)->childCount() < 1) return;
    if (auto* label = t->GetChild(1)->GetChild(0)->gameObject()->GetComponent<Text>()) label->SetLocalizedText(temp);
}

//---- Objective dialog -----------------------------------------------------------------------

void Gameplay_Script_Handler::Ok_dailoug_pressed() {
    // Subscribers are told before the level definition starts, so they can act ahead of
    // Start_Level.
    onObjectiveClicked.Raise();
    if (auto* def = CurrentDefinition()) def->Start_Level();
    // The callback holds its own reference to the canvas instead of this controller, so it does
    // not depend on the controller still existing three seconds later.
    Ref<GameObject> skip = Skip_canvas;
    Invoke([skip] { Show(skip, true); }, 3.0, /*realTime=*/true);
    if (auto* sm = Sound()) sm->buttonClickSound();
    Show(objective_dailoug, false);
    StartRoutine(disable_game_play_buttons_on_start(2.5f));
}

Routine Gameplay_Script_Handler::disable_game_play_buttons_on_start(float disable_time) {
    Show(overlayCanvases, false);
    Show(loadingScreenObject, true);
    co_await WaitSeconds(disable_time);
    show_all_game_play_buttons();
    Show(loadingScreenObject, false);
    Show(overlayCanvases, true);
    // Set after the loading screen has gone, so Started means that the player can see the level
    // and has the buttons.
    gameState = GameState::Started;
}

void Gameplay_Script_Handler::Ok_dailoug_pressedSec() {
    if (auto* sm = Sound()) sm->buttonClickSound();
    Show(secObjective_dailoug, false);
}

void Gameplay_Script_Handler::hide_all_game_play_buttons() {
    for (auto& b : gameplay_buttons) Show(b, false);
}

void Gameplay_Script_Handler::show_all_game_play_buttons() {
    for (auto& b : gameplay_buttons) Show(b, true);
}

//---- Every frame ----------------------------------------------------------------------------

void Gameplay_Script_Handler::Update() {
    if (Material* sky = RenderSettings::skybox()) sky->SetFloat("_Rotation", Time::time());
    if (Input::GetKeyDown(KeyCode::Escape) && BackKeyPauses()) pause_game_play();
    if (level_complete_test) {
        // Cleared before the call, so ticking the box runs the completion once and not on every
        // frame.
        level_complete_test = false;
        level_complete_dailoug(1);
    }
    if (level_fail_test) {
        level_fail_test = false;
        level_fail_dailoug(0);
    }
}

// Covers every way out of the scene, including those that do not hide the banner themselves.
void Gameplay_Script_Handler::OnDestroy() { ZelkAdsManager::HideLargeBanner(); }

bool Gameplay_Script_Handler::BackKeyPauses() const {
    // While a loading screen shows, the pause dialog would open frozen behind it; once the level
    // is decided, the end dialogs are on screen; the revive offer waits for its own answer.
    const auto showing = [](const Ref<GameObject>& go) { return go && go->activeInHierarchy(); };
    if (showing(loadingScreenObject) || showing(Revive_panel) || showing(pause_dailoug)) return false;
    // Both tests are needed: level_complete_dailoug sets Finished at once, but the event flag
    // follows only after its delay.
    return !level_complete_or_fail_event && gameState != GameState::Finished;
}

//---- Pause, resume, restart, home -----------------------------------------------------------

void Gameplay_Script_Handler::pause_game_play() {
    if (auto* sm = Sound()) {
        sm->buttonClickSound();
        sm->gp_Sound_Stop();
    }
    hide_all_game_play_buttons();
    // The routine waits half a second of game time before slowing the game, while the dialog below
    // shows immediately.
    StartRoutine(delayedTimeScaler_Pause());
    // The pause dialog lives in the overlay; a paused game always shows it.
    Show(overlayCanvases, true);
    Show(pause_dailoug, true);
    UpdateCoinsPaused();
}

Routine Gameplay_Script_Handler::delayedTimeScaler_Pause() {
    co_await WaitSeconds(0.5);
    Time::setTimeScale(0.001f);
    ZelkAdsManager::ShowInterstitialAd();
}

void Gameplay_Script_Handler::UpdateCoinsPaused() { ShowWalletBalance(Coin_Paused_text); }
void Gameplay_Script_Handler::UpdateCoinsfail() { ShowWalletBalance(Coins_Failed_text); }

// Pays nothing: the balance is read, stored back unchanged and shown. Without a wallet the label
// keeps its old text.
void Gameplay_Script_Handler::ShowWalletBalance(const Ref<Text>& text) {
    if (auto* wallet = Wallet()) {
        const int balance = wallet->getTotalCoins();
        wallet->setTotalCoins(balance);
        coinstemp1 = balance;
        ShowText(text, std::to_string(coinstemp1));
    }
}

void Gameplay_Script_Handler::resume_game_play() {
    if (auto* sm = Sound()) {
        sm->buttonClickSound();
        sm->gp_Sound_Resume();
    }
    // Undoes the 0.001 set by the pause routine.
    Time::setTimeScale(1);
    Show(pause_dailoug, false);
    ZelkAdsManager::HideLargeBanner();
    ShowSmartBannerTop();
}

void Gameplay_Script_Handler::restart_game_play() {
    if (auto* sm = Sound()) sm->buttonClickSound();
    Time::setTimeScale(1);
    if (World* w = gameObject()->world()) w->scenes().LoadScene(w->scenes().GetActiveScene().buildIndex);
}

void Gameplay_Script_Handler::home() {
    if (auto* sm = Sound()) sm->buttonClickSound();
    // The time scale is global, so it is restored before leaving; otherwise the next scene could
    // start almost frozen.
    Time::setTimeScale(1);
    if (World* w = gameObject()->world()) w->scenes().LoadScene(Scenes::Menu);
}

//---- Level complete and fail ----------------------------------------------------------------

void Gameplay_Script_Handler::level_complete_dailoug(float delay) {
    gameState = GameState::Finished;
    // The routine shows the dialog after the delay, while the reward and the unlock below do not
    // wait for it.
    StartRoutine(CompleteLevel(delay));
    // The reward and the unlock are stored together, now: a game that ends before the dialog
    // shows keeps both or neither (never the coins without the unlock, which would pay again).
    PrefBatch together;
    UpdateCoins();
    if (!level_complete_or_fail_event) RecordUnlock();
}

void Gameplay_Script_Handler::RecordUnlock() {
    // Progress is recorded on mode 1's keys whatever mode is being played.
    const int selected = Prefs::GetInt(PrefKeys::SelectedLevelMode(1), 1);
    const int unlocked = Prefs::GetInt(PrefKeys::UnlockLevelMode(1), 1);
    // Progress moves only when the newest unlocked level is the selected one: with 4 selected and
    // 4 unlocked, 5 is stored, but replaying 2 changes nothing.
    if (selected == unlocked) {
        Prefs::SetInt(PrefKeys::UnlockLevelMode(1), unlocked + 1);
        UnlockedLevels = unlocked + 1;
    }
}

void Gameplay_Script_Handler::UpdateCoins() {
    if (auto* wallet = Wallet()) {
        // coinstemp is also the target of the count-up, so it is set before the animation starts.
        // The wallet already holds the full amount by then, and the animation is display only.
        coinstemp = SaturatingAdd(wallet->getTotalCoins(), kLevelReward);
        wallet->setTotalCoins(coinstemp);
        StartCoinCountUp();
    }
}

Routine Gameplay_Script_Handler::CompleteLevel(float delay) {
    co_await WaitSeconds(delay);
    // Checked again after the wait, because the level may have been settled in the meantime. The
    // first to set the flag shows its dialog.
    if (level_complete_or_fail_event) co_return;
    level_complete_or_fail_event = true;
    CustomAnalytics::logDesignEvent("Level_Completed_modeone_" + std::to_string(CurrentLevelID));
    Device::Vibrate();
    if (auto* sm = Sound()) {
        sm->gp_Sound_Stop();
        sm->levelFail_Or_CompleteSound(sm->levelComplete.get());
    }
    Show(game_canvas, false);
    Show(cf2_canvas, false);
    Show(complete_canvas, true);
    Show(level_complete, true);
    SetSoundListener(Sound(), false);
    // Switching off the level object keeps its content from acting behind the dialog.
    if (GameObject* level = CurrentLevelObject()) level->SetActive(false);
    StartRoutine(delayedTimeScaler_CompleteFail());
}

// The delay argument is unused, so failure takes effect at once. Repeated calls, such as a second
// contact with a fail_call volume, return at the flag.
void Gameplay_Script_Handler::level_fail_dailoug(float /*time_delay*/) {
    if (level_complete_or_fail_event) return;
    gameState = GameState::Finished;
    CustomAnalytics::logDesignEvent("Level_Failed_" + std::to_string(CurrentLevelID));
    level_complete_or_fail_event = true;
    if (auto* sm = Sound()) {
        sm->gp_Sound_Stop();
        sm->levelFail_Or_CompleteSound(sm->levelFail.get());
    }
    Device::Vibrate();
    Show(level_fail, true);
    if (GameObject* level = CurrentLevelObject()) level->SetActive(false);
    SetSoundListener(Sound(), false);
    StartRoutine(delayedTimeScaler_CompleteFail());
    UpdateCoinsfail();
}

//---- End-of-level ad sequence ---------------------------------------------------------------

Routine Gameplay_Script_Handler::delayedTimeScaler_CompleteFail() {
    co_await WaitSeconds(1);
    // From here one game second lasts about 1000 real seconds, which is why the following waits
    // use real time.
    Time::setTimeScale(0.001f);
    Show(rewarded_interstitial_dialoug, true);
    ZelkAdsManager::HideBannerAd();
    StartRoutine(DelayforRewarded());
}

Routine Gameplay_Script_Handler::DelayforRewarded() {
    // Real-time waits: the game is nearly frozen while this counts down.
    for (int i = 5; i > 0; --i) {
        // Shows 5, 4, 3, 2, 1 for one real second each.
        ShowText(timer_text, std::to_string(i));
        co_await WaitRealSeconds(1);
    }
    // A refusal is noticed here, at the end of the countdown; nothanks has already hidden the
    // dialog and shown the banner.
    if (nothank_bool) co_return;
    // This object is passed as the receiver, and a granted reward arrives in onRewardGranted.
    ZelkAdsManager::ShowRewardedInterstitial(this);
    Show(rewarded_interstitial_dialoug, false);
    co_await WaitRealSeconds(1);
    ShowRectBannerBottomRight();
}

void Gameplay_Script_Handler::nothanks() {
    // Tells the countdown still running in DelayforRewarded not to open the ad.
    nothank_bool = true;
    Show(rewarded_interstitial_dialoug, false);
    showAds();
}

void Gameplay_Script_Handler::showAds() {
    // Lets the steps below run once per controller, however often the button is pressed.
    if (displayAdsOnce) return;
    displayAdsOnce = true;
    Prefs::SetInt(PrefKeys::ChartBoastPart, 1);
    isCoins = true;
    ShowRectBannerBottomRight();
}

// The reward doubles the whole balance and not just the level's coins: 1500 becomes 3000.
void Gameplay_Script_Handler::onRewardGranted() { DoubleWallet(); }

// Left empty because an ad closed early pays nothing.
void Gameplay_Script_Handler::onRewardAdDismissedBeforeGrant() {}

void Gameplay_Script_Handler::DoubleWallet() {
    if (auto* wallet = Wallet()) {
        coinstemp = SaturatingDouble(wallet->getTotalCoins());
        wallet->setTotalCoins(coinstemp);
        StartCoinCountUp();
    }
}

//---- Rewarded videos on the dialogs ---------------------------------------------------------

// The video asked for last decides what a completed video pays for.
void Gameplay_Script_Handler::showRewardedAd() {
    // The two flags are set as a pair, so a request for coins cancels an earlier request to skip.
    isCoins = true;
    isSkipLevel = false;
    Ref<Gameplay_Script_Handler> self(this);
    ZelkAdsManager::ShowRewardedAd(
        [self] {
            // The video may finish after the scene has changed, so the controller is tested before
            // use.
            if (self) self->RewardedVideoComplete();
        },
        [] {});
}

void Gameplay_Script_Handler::showRewardedAdforSkipLevel() {
    isSkipLevel = true;
    isCoins = false;
    Ref<Gameplay_Script_Handler> self(this);
    ZelkAdsManager::ShowRewardedAd(
        [self] {
            if (self) self->RewardedVideoComplete();
        },
        [] {});
}

void Gameplay_Script_Handler::RewardedVideoComplete() {
    if (isCoins) {
        DoubleWallet();
        // Clearing the flag ties one payment to one request; a further completion without a new
        // request does not pay again.
        isCoins = false;
    } else if (isSkipLevel) {
        skip_level();
        isSkipLevel = false;
    }
}

void Gameplay_Script_Handler::skip_level() {
    // Unlocks only from the newest level: on level 3 with 3 unlocked, 4 is stored. Skipping an
    // older level leaves the progress alone.
    if (CurrentLevelID == UnlockedLevels) {
        CustomAnalytics::logDesignEvent("SkippedLevel_GP_" + std::to_string(CurrentModeID) + "_" +
                                        std::to_string(CurrentLevelID));
        Prefs::SetInt(PrefKeys::UnlockLevelMode(GameConstants::CurrentModeID), UnlockedLevels + 1);
    }
    Prefs::SetString(PrefKeys::ComingGP1, PrefKeys::Yes);
    Prefs::SetInt(PrefKeys::ChartBoastPart, 0);
    if (World* w = gameObject()->world()) w->scenes().LoadScene(Scenes::Gameplay);
}

//---- Next and the coin count-up -------------------------------------------------------------

void Gameplay_Script_Handler::next_button_pressed() {
    if (auto* sm = Sound()) {
        sm->buttonClickSound();
        sm->Stop_levelFail_Or_CompleteSound();
    }
    const std::string key = PrefKeys::SelectedLevelMode(CurrentModeID);
    const int a = Prefs::GetInt(key, 0);
    const int c = (CurrentModeID >= 1 && CurrentModeID <= int(Modes.size()) && Modes[CurrentModeID - 1])
                      ? Modes[CurrentModeID - 1]->transform()->childCount()
                      : 0;
    // With 11 children, a stored 9 becomes 10 and the gameplay scene loads again. A stored 10
    // becomes 11, which is no longer a valid index, so the menu opens instead.
    if (a < c) {
        Prefs::SetInt(key, a + 1);
        World* w = gameObject()->world();
        if (a + 1 < c) {
            if (w) w->scenes().LoadScene(Scenes::Gameplay);
        } else {
            Prefs::SetString(PrefKeys::ComingGP, PrefKeys::Yes);
            if (w) w->scenes().LoadScene(Scenes::Menu);
        }
    }
    ZelkAdsManager::HideLargeBanner();
    ZelkAdsManager::ShowInterstitialAd();
}

void Gameplay_Script_Handler::StartCoinCountUp() {
    // A new count-up replaces a running one, so two never write the label in turn.
    if (coinCountUp_) StopRoutine(coinCountUp_);
    // The handle is kept so that the next reward can stop this count-up.
    coinCountUp_ = StartRoutine(anim_coins());
}

Routine Gameplay_Script_Handler::anim_coins() {
    ShowText(Total_coins_Gp, "");
    // Real time, because the game is slowed down while the end dialog is open.
    co_await WaitRealSeconds(4);
    // 64-bit so a target near the largest balance cannot wrap the counter.
    for (int64_t i = 10; i <= coinstemp; i += 50) {
        ShowText(Total_coins_Gp, std::to_string(i));
        co_await WaitRealSeconds(0.025);
    }
    // The steps usually miss the exact amount, so the final text comes from the wallet itself.
    if (auto* wallet = Wallet()) ShowText(Total_coins_Gp, std::to_string(wallet->getTotalCoins()));
}

//---- Rate us --------------------------------------------------------------------------------

void Gameplay_Script_Handler::rateUSButton() {
    if (auto* sm = Sound()) sm->buttonClickSound();
    CustomAnalytics::logDesignEvent("Rated_from_Gameplay");
    // Without a configured address the press is still logged, but nothing opens.
    if (!rateUsURL.empty()) Device::OpenURL(rateUsURL);
}

void Gameplay_Script_Handler::not_now_rate() {
    if (auto* sm = Sound()) sm->buttonClickSound();
    Show(level_complete, true);
}

//---- Services to level content --------------------------------------------------------------

void Gameplay_Script_Handler::Player_Spawn() {
    // Both objects are made visible first, then the player is moved by the same method that Awake
    // uses.
    Show(thirdPersonPlayer, true);
    Show(thirdPersonPlayerCam, true);
    PlacePlayerAtSpawn();
}

void Gameplay_Script_Handler::PlacePlayerAtSpawn() {
    GameObject* level = CurrentLevelObject();
    // The spawn point is the level's second child. A level with fewer children leaves the player
    // where it stands.
    if (!level || !thirdPersonPlayer || level->transform()->childCount() < 2) return;
    Transform* spawn = level->transform()->GetChild(1);
    thirdPersonPlayer->transform()->setPosition(spawn->position());
    thirdPersonPlayer->transform()->setRotation(spawn->rotation());
}

void Gameplay_Script_Handler::enableLevelCompleteTrigger() {
    // Mode 5 takes its level from ran, whereas the other modes use the current level number.
    const int index = GameConstants::CurrentModeID == 5 ? ran : CurrentLevelID;
    if (index < 0 || index >= int(totalLevels_mode.size()) || !totalLevels_mode[index]) return;
    Transform* t = totalLevels_mode[index]->transform();
    // The completion trigger is found as the level's last child, so content added after it would
    // be activated in its place.
    if (t->childCount() > 0) t->GetChild(t->childCount() - 1)->gameObject()->SetActive(true);
}

void Gameplay_Script_Handler::FadeScreen(float duration) {
    if (!fadeToBlack) return;
    Ref<Image> image = fadeToBlack;
    image->gameObject()->SetActive(true);
    // Starts fully transparent, so a fade begun during another does not inherit its darkness.
    image->color = Color{0, 0, 0, 0};
    // The accessors hold a reference and test it, since the image may be destroyed while the tween
    // runs.
    auto getter = [image] { return image ? image->color.a : 0.f; };
    auto setter = [image](float a) {
        if (image) image->color.a = a;
    };
    Sequence s = NewSequence();
    // The duration is split 30/40/30: for 2 s the screen darkens for 0.6 s, stays black for 0.8 s
    // and clears for 0.6 s.
    s.Append(TweenFloat(getter, setter, 1, 0.3f * duration).SetTarget(image.get()))
        .AppendInterval(0.4f * duration)
        .Append(TweenFloat(getter, setter, 0, 0.3f * duration).SetTarget(image.get()));
    s.OnComplete([image] {
        // The image is switched off once transparent, so it does not stay active over the screen.
        if (image) image->gameObject()->SetActive(false);
    });
}

void Gameplay_Script_Handler::Skip_button() {
    // The button is hidden even when there is no level definition to skip.
    if (auto* def = CurrentDefinition()) def->Skip();
    Show(skip_cutScene_button, false);
}

namespace {
void PopUp(const Ref<GameObject>& panel, const Ref<GameObject>& templ) {
    if (!panel) return;
    Transform* t = panel->transform();
    // Hides the panel's last child, normally the previous pop-up, before a new one is added; doing
    // this afterwards would hide the new one.
    if (t->childCount() > 0) t->GetChild(t->childCount() - 1)->gameObject()->SetActive(false);
    if (templ) Instantiate(templ.get(), t);
}
}  // namespace

void Gameplay_Script_Handler::Show_Slogn() { PopUp(Slogan_panel, Slogans); }

void Gameplay_Script_Handler::Show_Hurt_Slogan() { PopUp(Hurt_panel, Hurt_Slogan); }

void Gameplay_Script_Handler::Show_Total_collisions(int count, int Total_points, const std::string& Name) {
    // The total builds up over calls while count is shown as passed: 20 points and then 30 show
    // 50.
    Total_point_dummy = SaturatingAdd(Total_point_dummy, Total_points);
    ShowText(Total_count_collisons, Name + " " + std::to_string(count) + " X ");
    ShowText(Main_Total_count_collisons, std::to_string(Total_point_dummy));
    Show(Hit_count_Object, true);
    if (Total_count_collisons) Total_count_collisons->gameObject()->SetActive(true);
}

}  // namespace tabby::game

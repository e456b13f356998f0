/*
 * Runs the main menu: screen switching, loading covers, mode unlocks, the hourly chest and the
 * outward links. Start routes the player by flags left in the preferences, then applies the
 * volumes and unlocks; after that, button calls switch screens by activating and deactivating
 * objects. The stored mode ties these steps together, since the level pages, the back button and
 * the gameplay return all read it. The level page flags, checked with the page's real visibility,
 * decide what Escape does. Covers and the chest sequence run as routines timed in real seconds.
 */
#include "game/frontend/menus_script_handler.h"

#include <string>

#include "engine/anim/particle_system.h"
#include "engine/core/clock.h"
#include "engine/core/log.h"
#include "engine/core/scene_manager.h"
#include "engine/device/device.h"
#include "engine/input/input.h"
#include "engine/prefs/prefs.h"
#include "engine/render/render_settings.h"
#include "engine/ui/slider.h"
#include "game/core/pref_keys.h"
#include "game/frontend/hourly_bonus_clock.h"
#include "game/frontend/lockable_button.h"
#include "game/frontend/sound_manager_script.h"
#include "game/services/ads/app_open_ad_manager.h"
#include "game/services/ads/zelk_ads_manager.h"
#include "game/services/analytics/custom_analytics.h"

namespace tabby::game {

namespace {

constexpr const char* kBannerCallLine = "Banner Call Sent Now Show Ad = Banner";

void SetActive(const Ref<GameObject>& go, bool on) {
    // An unset reference is skipped, so callers can switch optional backdrops and canvases without
    // testing them.
    if (GameObject* g = go.get()) g->SetActive(on);
}

// Opens a configured outward address. Device::OpenURL refuses anything but http, https and
// market addresses; an address left empty in the content is reported here.
void OpenAddress(const std::string& url, const char* what) {
    if (url.empty()) {
        LogWarning(std::string("Menus_Script_Handler: no address configured for ") + what);
        return;
    }
    Device::OpenURL(url);
}

}  // namespace

//---- Life cycle

void Menus_Script_Handler::Awake() {
    // Set in Awake so that the level pages and the hourly clock can reach the menu through msh.
    msh = Ref<Menus_Script_Handler>(this);
    Time::setTimeScale(1);
    // The default language (1, English) only for a player who has not chosen one: writing it
    // on every start would throw the choice away.
    if (!Prefs::HasKey(PrefKeys::Lang)) Prefs::SetInt(PrefKeys::Lang, 1);
}

void Menus_Script_Handler::OnEnable() {
    AppOpenAdManager* appOpen = AppOpenAdManager::Instance();
    // The instance is tested before shownAd is read, and the banner waits for both the ads service
    // and that flag.
    if (ZelkAdsManager::IsInitialized() && appOpen && appOpen->shownAd) {
        Log("Initialized Ads Show Top Banner");
        showTopBanner();
    }
}

void Menus_Script_Handler::OnDestroy() {
    // Another menu may already have put itself in msh; clearing it without this test would drop
    // the newer one.
    if (msh.get() == this) msh = nullptr;
}

void Menus_Script_Handler::Start() {
    // May be null, so each later use is guarded and the routing below still works without sound.
    SoundManager_Script* sm = SoundManager_Script::_instance.get();
    if (!sm) LogWarning("Menus_Script_Handler: no sound manager; music and volumes are not applied");

    if (sm) sm->playMusic_Sound(sm->mmSound.get());
    StartRoutine(loadScreenDisplay());

    // Return routing: the gameplay scene leaves a flag saying where the player should land.
    if (Prefs::GetString(PrefKeys::ComingGP) == PrefKeys::Yes) {
        // The flag works once: if it stayed, the next plain start of the menu would be routed here
        // again.
        Prefs::DeleteKey(PrefKeys::ComingGP);
        Prefs::SetInt(PrefKeys::ChartBoastPart, 1);
        // This return lands on character selection and resets the stored mode to 1, whereas the
        // ComingGP1 branch keeps the mode and opens its level page.
        playButton();
        SetActive(main_menu_screen, false);
        SetActive(main_menu_3d, false);
        showTopBanner();
    } else if (Prefs::GetString(PrefKeys::ComingGP1) == PrefKeys::Yes) {
        Prefs::SetInt(PrefKeys::ChartBoastPart, 1);
        Select_Mode(Prefs::GetInt(PrefKeys::Mode, 0));
        // Select_Mode does not touch the main menu, so it has to be hidden here.
        SetActive(main_menu_screen, false);
        SetActive(main_menu_3d, false);
        Prefs::DeleteKey(PrefKeys::ComingGP1);
        showTopBanner();
    } else if (Prefs::GetInt(PrefKeys::DirectMode2, 0) == 1) {
        // Also a one-time flag, looked at only when neither gameplay return applies.
        Prefs::DeleteKey(PrefKeys::DirectMode2);
        playButton();
        SetActive(main_menu_screen, false);
        SetActive(main_menu_3d, false);
        showTopBanner();
    } else {
        SetActive(main_menu_screen, true);
    }

    if (sm) {
        // Starting music sets the channel to 0.9: the stored music volume is applied after it.
        sm->playMusic_Sound(sm->mmSound.get());
        sm->UseSliders(volumeSilder_ref.get(), musicSilder_ref.get());
        sm->set_AudioListinerVolume(Prefs::GetFloat(PrefKeys::SavedVolume, PrefKeys::SavedVolumeDefault));
        const float music = Prefs::GetFloat(PrefKeys::SavedMusicVolume, PrefKeys::SavedMusicVolumeDefault);
        sm->set_AudioListinerMusic(music);
        // The sound manager leaves the music slider alone: without this the settings would open on
        // the scene's slider value, not the music volume the player stored and hears.
        if (Slider* s = musicSilder_ref.get()) s->SetValueWithoutNotify(music);
    }
    ZelkAdsManager::HideLargeBanner();
    // Run last and on every route, so progress made in gameplay shows on the mode buttons.
    RefreshModeUnlocks();
}

void Menus_Script_Handler::Update() {
    // Escape steps back from a visible level page; on any other screen it opens the exit dialogue.
    if (Input::GetKeyDown(KeyCode::Escape)) {
        if (onLevelPage())
            backButton_levelselection();
        else
            SetActive(exit_dialogue, true);
    }
    static const std::string kRotation = "_Rotation";
    // The angle comes from the running clock instead of a per-frame sum, so the frame rate does
    // not change the speed and no angle has to be kept.
    if (Material* sky = RenderSettings::skybox()) sky->SetFloat(kRotation, kSkyDegreesPerSecond * float(Time::timeD()));
}

//---- Mode unlocks

void Menus_Script_Handler::RefreshModeUnlocks() {
    // Mode 2 opens through progress in mode 1 or through its own flag. A missing progress value
    // counts as level 1.
    const bool mode2Open = Prefs::GetInt(PrefKeys::UnlockLevelMode(1), 1) >= kMode2UnlockLevel ||
                           Prefs::GetInt(PrefKeys::UnlockMode2, 0) == 1;
    // Follows the same pattern one step on: progress in mode 2, or the mode 3 flag.
    const bool mode3Open = Prefs::GetInt(PrefKeys::UnlockLevelMode(2), 1) >= kMode3UnlockLevel ||
                           Prefs::GetInt(PrefKeys::UnlockMode3, 0) == 1;
    // The method only opens buttons and never locks them again, so it can be called repeatedly, as
    // Start and playButton do.
    if (mode2Open) {
        SetLockMarker(mode_button2.get(), 0, false);
        SetButtonInteractable(mode_button2.get(), true);
        SetHighlight(mode_button2.get(), true);
        SetHighlight(mode_button1.get(), false);
    }
    if (mode3Open) {
        SetLockMarker(mode_button3.get(), 0, false);
        SetButtonInteractable(mode_button3.get(), true);
        // Must come after the mode 2 block, which has just highlighted button 2. With both modes
        // open, this moves the highlight on so that only button 3 of the three keeps it.
        SetHighlight(mode_button1.get(), false);
        SetHighlight(mode_button2.get(), false);
        SetHighlight(mode_button3.get(), true);
    }
    // Opens by its flag alone and leaves the highlight where the blocks above put it.
    if (Prefs::GetInt(PrefKeys::UnlockMode5, 0) == 1) {
        SetLockMarker(mode_button5.get(), 0, false);
        SetButtonInteractable(mode_button5.get(), true);
    }
}

//---- Screen routing

void Menus_Script_Handler::playButton() {
    SoundManager_Script::Click();
    SetActive(main_menu_screen, false);
    SetActive(main_menu_3d, false);
    SetActive(Character_Selection_Screen, true);
    SetActive(character_selection_3d, true);
    // Select_Dog later opens the mode 1 page without storing a mode, and backButton_levelselection
    // finds the page to close by the stored mode. Without this line a leftover 2 would make Back
    // close the wrong page.
    Prefs::SetInt(PrefKeys::Mode, 1);
    ZelkAdsManager::HideLargeBanner();
    // Picks up unlock flags that changed since Start.
    RefreshModeUnlocks();
}

GameObject* Menus_Script_Handler::levelPage(int mode) const {
    switch (mode) {
        case 1:
            return level_selection_Mode1.get();
        case 2:
            return level_selection_Mode2.get();
        case 3:
            return level_selection_Mode3.get();
        default:
            // Modes outside 1 to 3 have no page; callers must test for null, as they must for an
            // unassigned page.
            return nullptr;
    }
}

// Returns the address of the member so that callers can set or clear it. Null means the mode has
// no level page, and the pointer is good only as long as this object.
bool* Menus_Script_Handler::levelPageFlag(int mode) {
    switch (mode) {
        case 1:
            return &inLevelSelection_mode1;
        case 2:
            return &inLevelSelection_mode2;
        case 3:
            return &inLevelSelection_mode3;
        default:
            return nullptr;
    }
}

bool Menus_Script_Handler::inLevelSelection(int mode) const {
    switch (mode) {
        case 1:
            return inLevelSelection_mode1;
        case 2:
            return inLevelSelection_mode2;
        case 3:
            return inLevelSelection_mode3;
        default:
            return false;
    }
}

bool Menus_Script_Handler::onLevelPage() const {
    for (int m = 1; m <= 3; ++m) {
        GameObject* page = levelPage(m);
        // The flag alone is not enough, because a page can be hidden by a parent while its flag
        // stays set; Escape should then not act on it.
        if (inLevelSelection(m) && page && page->activeInHierarchy()) return true;
    }
    return false;
}

void Menus_Script_Handler::Select_Mode(int mode_num) {
    // Stored before the page is shown, because Level_Selection_Handler reads this value in its
    // Awake to learn which mode it serves.
    Prefs::SetInt(PrefKeys::Mode, mode_num);
    CustomAnalytics::logDesignEvent("mode_clicked_" + std::to_string(mode_num));
    SetActive(Mode_Selections, false);
    // A mode without a page, such as 5, is still stored and logged, but no level page opens.
    if (bool* flag = levelPageFlag(mode_num)) {
        forward_anim(levelPage(mode_num));
        *flag = true;
    }
}

void Menus_Script_Handler::Select_Dog() {
    SetActive(Character_Selection_Screen, false);
    SetActive(character_selection_3d, false);
    SetActive(level_selection_Mode1, true);
    // Needed for Escape: without the flag onLevelPage() would be false and the exit dialogue would
    // open over the level page.
    inLevelSelection_mode1 = true;
}

void Menus_Script_Handler::backButton_Dogselection() {
    SoundManager_Script::Click();
    SetActive(Character_Selection_Screen, false);
    SetActive(character_selection_3d, false);
    SetActive(main_menu_screen, true);
    SetActive(main_menu_3d, true);
}

void Menus_Script_Handler::backbutton_Modeselection() {
    SetActive(Mode_Selections, false);
    reverse_anim(main_menu_screen.get());
    SetActive(character_selection_3d, true);
}

void Menus_Script_Handler::backButton_levelselection() {
    SoundManager_Script::Click();
    // The page to close comes from the stored mode, so that value must match the page on screen.
    // With 0 or another mode without a page, only character selection is shown.
    const int mode = Prefs::GetInt(PrefKeys::Mode, 0);
    if (bool* flag = levelPageFlag(mode)) {
        if (GameObject* page = levelPage(mode)) page->SetActive(false);
        *flag = false;
    }
    SetActive(Character_Selection_Screen, true);
    SetActive(character_selection_3d, true);
}

void Menus_Script_Handler::forward_anim(GameObject* screen_to_on) {
    SetActive(forward_page_anim, true);
    if (screen_to_on) screen_to_on->SetActive(true);
    SetActive(forward_page_anim, false);
}

void Menus_Script_Handler::forward_anim1(GameObject* screen_to_on) { forward_anim(screen_to_on); }

void Menus_Script_Handler::reverse_anim(GameObject* screen_to_on) {
    SetActive(reverse_page_anim, true);
    // A null screen is accepted; only the page animation object is switched then.
    if (screen_to_on) screen_to_on->SetActive(true);
    SetActive(reverse_page_anim, false);
}

void Menus_Script_Handler::right_clicked(GameObject* screen_to_on) { forward_anim1(screen_to_on); }
void Menus_Script_Handler::left_clicked(GameObject* screen_to_on) { reverse_anim(screen_to_on); }

void Menus_Script_Handler::settingsDialoug(bool temp) {
    SoundManager_Script::Click();
    SetActive(settings_Dialoug, temp);
}

void Menus_Script_Handler::changeQuality_Settings(int) { SoundManager_Script::Click(); }

void Menus_Script_Handler::app_exit() { Device::Quit(); }

void Menus_Script_Handler::button_sound() { SoundManager_Script::Click(); }

//---- Hourly bonus chest

void Menus_Script_Handler::GiveHourlyBonus() {
    SoundManager_Script::Click();
    // The click is heard either way, but the chest opens only when the countdown has run out or no
    // clock is published.
    if (!HourlyBonusClock::IsBonusDue()) return;
    SetActive(openChestDialog, true);
    // Opening the chest pays nothing. The sequence ends on the bonus dialog, where
    // HourlyBonusReward::Collect pays the coins and stores the claim.
    StartRoutine(HandleChestParticles());
}

Routine Menus_Script_Handler::HandleChestParticles() {
    // Measured from the start, the sound plays at about 0.1 s, the particles at 1.1 s and the
    // dialog opens at 2.1 s.
    co_await WaitRealSeconds(0.1);
    if (AudioSource* s = chectOpenSound.get()) s->Play();
    co_await WaitRealSeconds(1);
    // Looked up after the wait, not before it, so an object lost in the meantime is skipped.
    if (GameObject* particles = chestParticles.get()) {
        particles->SetActive(true);
        if (auto* ps = particles->GetComponentInChildren<ParticleSystem>()) ps->Play();
    }
    co_await WaitRealSeconds(1);
    SetActive(hourlyBonusDialog, true);
    // Closed in the same step that shows the dialog, with no wait between them, so no frame is
    // left without either.
    SetActive(openChestDialog, false);
    SetActive(chestParticles, false);
}

//---- Loading covers

void Menus_Script_Handler::showCover(bool on) {
    // The two canvases take opposite states, so one call swaps the normal menu for the cover or
    // back.
    SetActive(canvas1, !on);
    SetActive(canvas2, on);
    SetActive(loadingScreenObject, on);
}

void Menus_Script_Handler::showTopBanner() { ZelkAdsManager::ShowBannerAd(AdSize::FullWidthBanner(), AdAnchor::Top); }

Routine Menus_Script_Handler::loadScreenDisplay() {
    Log(kBannerCallLine);
    showCover(true);
    co_await WaitRealSeconds(kCoverFirstWait);
    // The backdrop goes off only after the first wait, while the cover already hides it, and
    // returns once the cover is down. The whole cover lasts the sum of the two waits.
    SetActive(main_menu_3d, false);
    co_await WaitRealSeconds(kCoverSecondWait);
    showCover(false);
    SetActive(main_menu_3d, true);
}

void Menus_Script_Handler::async_load() {
    if (loadingGameplay_) return;  // the cover is up and the load is on its way
    // Set before the routine starts, so a second press under the cover cannot start another load.
    // Nothing here clears it, since the routine ends by leaving for the gameplay scene.
    loadingGameplay_ = true;
    StartRoutine(loadScreenDisplayAsync());
}

Routine Menus_Script_Handler::loadScreenDisplayAsync() {
    Log(kBannerCallLine);
    showCover(true);
    // PlayLevel stores the selected level right after async_load returns; this wait keeps the
    // scene from loading before that value is written.
    co_await WaitRealSeconds(kGameplayCoverWait);
    LoadScene(kGameplayScene);
}

//---- Outward links

void Menus_Script_Handler::rateUSButton() {
    SoundManager_Script::Click();
    // Counts presses, not opened pages: it is logged even when the address is empty and
    // OpenAddress only warns.
    CustomAnalytics::logDesignEvent("Rated_from_Main_Menu");
    OpenAddress(rateUsAddress, "the rating page");
}

void Menus_Script_Handler::cp() {
    SoundManager_Script::Click();
    OpenAddress(crossPromoAddress, "the cross-promoted product");
    // Logged whether or not an address was configured.
    CustomAnalytics::logDesignEvent("Quenby_CP_Clicked");
}

void Menus_Script_Handler::iconButton() {
    SoundManager_Script::Click();
    OpenAddress(iconAddress, "the promoted product");
}

void Menus_Script_Handler::moreAppsButton() {
    SoundManager_Script::Click();
    OpenAddress(moreAppsAddress, "the developer page");
}

void Menus_Script_Handler::privacyButton_Click() {
    OpenAddress(privacyAddress, "the privacy page");
    SoundManager_Script::Click();
}

// With an empty address this ends in OpenAddress's warning and opens nothing.
void Menus_Script_Handler::Facebook() { OpenAddress(facebookAddress, "the social page"); }

}  // namespace tabby::game

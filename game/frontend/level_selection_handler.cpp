/*
 * Applies a mode's stored unlock count to its level page and starts the level that is pressed.
 * Awake fixes the mode, which selects the preference keys, so it has to run before levelCheck. The
 * preference is the source of truth: a reward raises it, then levelCheck reads it back and updates
 * the page.
 */
#include "game/frontend/level_selection_handler.h"

#include <algorithm>

#include "engine/core/clock.h"
#include "engine/core/log.h"
#include "engine/prefs/prefs.h"
#include "game/core/pref_keys.h"
#include "game/frontend/lockable_button.h"
#include "game/frontend/menus_script_handler.h"
#include "game/frontend/sound_manager_script.h"
#include "game/services/ads/zelk_ads_manager.h"
#include "game/services/analytics/custom_analytics.h"

namespace tabby::game {

void Level_Selection_Handler::Awake() {
    Time::setTimeScale(1);
    mode_num = Prefs::GetInt(PrefKeys::Mode, 0);
}

void Level_Selection_Handler::OnEnable() { level_selection_initaliztion(); }

void Level_Selection_Handler::level_selection_initaliztion() {
    Time::setTimeScale(1);
    levelCheck();
}

int Level_Selection_Handler::storedUnlockValue() const {
    // Only the upper end is limited: 12 stored for 10 levels reads as 10, while an empty list
    // gives 0 and levelCheck then opens nothing.
    int u = Prefs::GetInt(PrefKeys::UnlockLevelMode(mode_num), 1);
    // An older save may hold a value past the last level: it reads as the last level.
    return std::min(u, levelCount());
}

void Level_Selection_Handler::levelCheck() {
    const int u = storedUnlockValue();
    playerPrefUnlockValue = u;
    const int n = levelCount();
    if (u >= 1) {
        // With 10 levels and a value of 4, buttons 0 to 3 open, Objectives[3] is shown, button 3
        // is highlighted and the offer stays visible.
        for (int i = 0; i < u && i < n; ++i) {
            GameObject* button = levels[size_t(i)].get();
            if (!button) continue;
            SetLockMarker(button, kLockMarkerChild, false);
            SetButtonInteractable(button, true);
        }
        if (Text* t = objective_text_field.get()) {
            if (size_t(u - 1) < Objectives.size())
                t->SetLocalizedText(Objectives[size_t(u - 1)]);
            else
                LogError("Level_Selection_Handler: " + name() + " has no objective for level " + std::to_string(u));
        }
        // The newest unlocked level is highlighted until every level is open.
        if (u < n)
            if (GameObject* newest = levels[size_t(u - 1)].get()) SetHighlight(newest, true);
    }
    if (GameObject* offer = rewardedVideoOffer.get()) offer->SetActive(u < n);
}

void Level_Selection_Handler::PlayLevel(int levelNumber) {
    if (levelNumber < 1 || levelNumber > levelCount()) return;
    GameObject* button = levels[size_t(levelNumber - 1)].get();
    // Read only to choose the analytics name below; it does not stop the load.
    const bool wasLocked = button && IsLockMarkerShown(button, kLockMarkerChild);
    SoundManager_Script::Click();
    ZelkAdsManager::ShowInterstitialAd();
    if (Menus_Script_Handler* menu = Menus_Script_Handler::msh.get())
        menu->async_load();
    else
        LogError("Level_Selection_Handler: no menu controller to load the level");
    // Stored after async_load is called, yet in time: the menu waits behind its cover before it
    // loads the gameplay scene.
    Prefs::SetInt(PrefKeys::SelectedLevelMode(mode_num), levelNumber);
    const std::string m = std::to_string(mode_num), l = std::to_string(levelNumber);
    // For mode 2, level 3 the name is Level_Clicked_mode_23 when locked and Level_Clicked_mode2_3
    // when open.
    CustomAnalytics::logDesignEvent(wasLocked ? "Level_Clicked_mode_" + m + l : "Level_Clicked_mode" + m + "_" + l);
}

void Level_Selection_Handler::right_button() {
    SoundManager_Script::Click();
    ++count;
}

void Level_Selection_Handler::left_button() {
    SoundManager_Script::Click();
    --count;
}

void Level_Selection_Handler::showRewardedAd() {
    if (storedUnlockValue() >= levelCount()) return;  // nothing left to unlock
    // The page may be gone when the video ends, so the callback holds a Ref and tests it first.
    Ref<Level_Selection_Handler> self(this);
    ZelkAdsManager::ShowRewardedAd(
        [self] {
            if (self) self->RewardedVideoComplete();
        },
        nullptr);
}

void Level_Selection_Handler::RewardedVideoComplete() {
    const std::string key = PrefKeys::UnlockLevelMode(mode_num);
    const int stored = Prefs::GetInt(key, 1);
    // Checked again at reward time: with 10 levels, 9 becomes 10 and 10 stays.
    if (stored < levelCount()) Prefs::SetInt(key, stored + 1);
    levelCheck();
}

}  // namespace tabby::game

/*
 * Turns rewarded videos into a stored count and opens mode 3 when that count arrives at kVideos.
 * The caption reads the store, while counter starts at 0 with each new component.
 */
#include "game/frontend/watch_video_three_times.h"

#include <algorithm>
#include <string>

#include "engine/prefs/prefs.h"
#include "game/core/pref_keys.h"
#include "game/frontend/lockable_button.h"
#include "game/services/ads/zelk_ads_manager.h"

namespace tabby::game {

void watch_video_three_times::Awake() { showCount(); }

void watch_video_three_times::showCount() {
    // Capped for display only: a stored 5 shows as "3/3".
    const int stored = std::min(Prefs::GetInt(PrefKeys::VideoCount, 0), kVideos);
    if (Text* t = count.get()) t->SetText(std::to_string(stored) + "/" + std::to_string(kVideos));
}

void watch_video_three_times::show_video_Ad() {
    // The Ref lets the reward callback test whether this component still exists.
    Ref<watch_video_three_times> self(this);
    ZelkAdsManager::ShowRewardedAd(
        [self] {
            if (self) self->RewardedVideoComplete();
        },
        nullptr);
}

void watch_video_three_times::RewardedVideoComplete() {
    const int watched = Prefs::GetInt(PrefKeys::VideoCount, 0) + 1;
    Prefs::SetInt(PrefKeys::VideoCount, watched);
    ++counter;
    showCount();
    // Equality, not >=, so the dialog opens on the third video and not again on the fourth.
    if (watched != kVideos) return;
    Prefs::SetInt(PrefKeys::UnlockMode3, 1);
    if (GameObject* dialog = mode_dialogue.get()) dialog->SetActive(true);
    SetButtonInteractable(button_mode.get(), true);
    if (GameObject* lock = lock_card.get()) lock->SetActive(false);
}

}  // namespace tabby::game

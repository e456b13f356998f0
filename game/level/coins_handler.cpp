/*
 * Pays coins into the stored balance, then runs a routine that reads it back and counts it up on
 * the label. Payments write the balance before they start the count-up, so the routine sees the
 * new amount. is_2xCoins carries the kind of reward from the request to the callback, and countUp_
 * lets a new count-up stop the one before.
 */
#include "game/level/coins_handler.h"

#include <cstdint>

#include "engine/core/world.h"
#include "engine/prefs/prefs.h"
#include "engine/ui/text.h"
#include "game/core/coin_math.h"
#include "game/core/pref_keys.h"
#include "game/services/ads/zelk_ads_manager.h"

namespace tabby::game {

namespace {
int Balance() { return Prefs::GetInt(PrefKeys::TotalCoins, 0); }
}  // namespace

void coins_handler::Awake() {
    if (_instance && _instance.get() != this) Destroy(_instance.get());
    _instance = Ref<coins_handler>(this);
}

void coins_handler::OnEnable() { StartCoinsAddition(); }

void coins_handler::Update_coins() { StartCoinsAddition(); }

void coins_handler::StartCoinsAddition() {
    // An inactive panel starts nothing; OnEnable starts the count-up when the panel is next shown.
    if (!gameObject()->activeInHierarchy()) return;
    if (countUp_) StopRoutine(countUp_);
    countUp_ = StartRoutine(Coins_addition());
}

void coins_handler::Coins_anim() {
    if (coins_Anim) coins_Anim->SetActive(true);
    wait = 0.5f;
    Prefs::SetInt(PrefKeys::TotalCoins, SaturatingAdd(Balance(), 100));
    StartCoinsAddition();
}

void coins_handler::Watch_video_to_get_coins() {
    Ref<coins_handler> self(this);
    ZelkAdsManager::ShowRewardedAd(
        [self] {
            if (self) self->RewardedVideoComplete();
        },
        nullptr);
}

void coins_handler::Watch_video_to_get_2xcoins() {
    is_2xCoins = true;
    Watch_video_to_get_coins();
}

void coins_handler::RewardedVideoComplete() {
    if (is_2xCoins) {
        Prefs::SetInt(PrefKeys::TotalCoins, SaturatingDouble(Balance()));
        is_2xCoins = false;
    } else {
        Prefs::SetInt(PrefKeys::TotalCoins, SaturatingAdd(Balance(), 500));
    }
    StartCoinsAddition();
}

Routine coins_handler::Coins_addition() {
    co_await WaitRealSeconds(wait);
    Text* label = nullptr;
    if (transform()->childCount() > 0) label = transform()->GetChild(0)->gameObject()->GetComponent<Text>();
    // Captures label by reference, so it writes to the text looked up most recently.
    auto show = [&label](int64_t v) {
        if (label) label->text = std::to_string(v);
    };
    if (label) label->text.clear();
    const int c = Balance();
    // At least 1 per step, so a balance that grows during the count-up cannot stall it.
    const int64_t step = c / 2 > 0 ? c / 2 : 1;
    // A balance of 1000 gives step 500: 10 and 510 are shown, then 1010 passes the balance and
    // 1000 is shown as the end. A balance of 7 is shown at once. The 64-bit i can go past the
    // largest int balance without overflowing.
    for (int64_t i = 10;; i += step) {
        // The balance is read again on each step, so the final figure is the current one.
        if (Balance() < i) {
            show(Balance());
            co_return;
        }
        show(i);
        co_await WaitRealSeconds(0.025);
        if (transform()->childCount() > 0) label = transform()->GetChild(0)->gameObject()->GetComponent<Text>();
    }
}

}  // namespace tabby::game

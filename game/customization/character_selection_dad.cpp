/*
 * Runs a page that browses, unlocks and applies looks, all through count, the index of the look on
 * show. Browsing changes count and the preview material; buying and the rewarded video store an
 * unlock for count; select_button alone touches the gameplay material. A change of count or of an
 * unlock must be followed by check_locks_selection, which derives the buttons and texts from both.
 */
#include "game/customization/character_selection_dad.h"

#include "engine/core/log.h"
#include "engine/prefs/prefs.h"
#include "game/core/pref_keys.h"
#include "game/customization/internal/list_entry.h"
#include "game/customization/material_looks.h"
#include "game/customization/shop_wallet.h"
#include "game/frontend/sound_manager_script.h"
#include "game/services/ads/zelk_ads_manager.h"

namespace tabby::game {

namespace {
void Show(const Ref<GameObject>& go, bool on) {
    if (go) go->SetActive(on);
}
}  // namespace

bool characterSelectionDad::IsUnlocked(int look) const { return Prefs::GetInt(PrefKeys::CharUnlock(look), 0) == 1; }

void characterSelectionDad::OnEnable() {
    // Stored before the loop below, so that look 0 passes IsUnlocked there.
    Prefs::SetInt(PrefKeys::CharUnlock(0), 1);
    count = 0;
    for (int i = 0; i < int(_tex.size()); ++i) {
        if (!IsUnlocked(i)) continue;
        // Later unlocked looks replace earlier ones: with 0, 2 and 5 unlocked, count ends at 5 and
        // the preview and buttons match it.
        count = i;
        ShowLook(_selectionMat.get());
        check_locks_selection();
    }
    // With no looks the loop body never runs, so the buttons are set here.
    if (_tex.empty()) check_locks_selection();
    ShowTexts();
}

void characterSelectionDad::ShowLook(Material* m) const {
    PutLook(m, EntryOf(_tex, count, "characterSelectionDad look"));
}

void characterSelectionDad::check_locks_selection() {
    const bool unlocked = IsUnlocked(count);
    Show(_lock, !unlocked);
    Show(select_btn, unlocked);
    Show(video_btn, !unlocked);
    ShowTexts();
}

void characterSelectionDad::ShowTexts() {
    if (nameText) nameText->SetLocalizedText(count < int(names.size()) ? names[size_t(count)] : "");
    if (priceText) priceText->text = count < int(price.size()) ? std::to_string(price[size_t(count)]) : "";
    if (coinsText) coinsText->text = std::to_string(ShopBalance());
}

void characterSelectionDad::Step(int by) {
    SoundManager_Script::Click();
    const int n = int(_tex.size());
    if (n == 0) return;
    // Adding n again keeps the remainder from going negative: with 4 looks, a step back from 0
    // gives -1 % 4 = -1, then 3.
    count = ((count + by) % n + n) % n;
    check_locks_selection();
    ShowLook(_selectionMat.get());
}

void characterSelectionDad::next() { Step(1); }
void characterSelectionDad::previous() { Step(-1); }

void characterSelectionDad::buy_button() {
    if (count < 0 || count >= int(price.size())) {
        LogError("characterSelectionDad: look " + std::to_string(count) + " has no price; it cannot be bought");
        return;
    }
    const int cost = ShopPrice(price[size_t(count)], "characterSelectionDad look " + std::to_string(count));
    // Declared outside the batch because the result is needed after it closes, when the dialogs
    // open.
    bool bought = false;
    {
        PrefBatch batch;  // the unlock and the payment reach the save together
        bought = SpendFromWallet(cost);
        if (bought) Prefs::SetInt(PrefKeys::CharUnlock(count), 1);
    }
    if (!bought) {
        Show(not_enough_coins, true);
        return;
    }
    Show(purchase_successful, true);
    check_locks_selection();
}

void characterSelectionDad::select_button() {
    SoundManager_Script::Click();
    ShowLook(_gameplayMat.get());
}

void characterSelectionDad::show_rewarded() {
    SoundManager_Script::Click();
    Ref<characterSelectionDad> self(this);
    ZelkAdsManager::ShowRewardedAd([self] {
        if (self) self->RewardedVideoComplete();
    });
}

void characterSelectionDad::RewardedVideoComplete() {
    Prefs::SetInt(PrefKeys::CharUnlock(count), 1);
    check_locks_selection();
}

}  // namespace tabby::game

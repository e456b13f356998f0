/*
 * Sells and applies one accessory card, with ownership read from the preference store each time it
 * is needed. Buying and the rewarded video both end in Own, which hides the lock, changes the
 * materials and stores the unlock, while a card already owned goes straight to Select_button.
 * Enabling an owned card hides its lock but applies no materials.
 */
#include "game/customization/accessory_selection.h"

#include "engine/prefs/prefs.h"
#include "game/core/pref_keys.h"
#include "game/customization/internal/list_entry.h"
#include "game/customization/shop_wallet.h"
#include "game/frontend/sound_manager_script.h"
#include "game/level/coins_handler.h"
#include "game/services/ads/zelk_ads_manager.h"

namespace tabby::game {

bool accessory_selection::IsOwned() const {
    return Prefs::GetInt(PrefKeys::UnlockAccessory(accessory_cat, accessory_num), 0) == 1;
}

void accessory_selection::OnEnable() {
    if (IsOwned()) HideLockedDecorations();
}

void accessory_selection::HideLockedDecorations() {
    Transform* t = transform();
    // Child 0 stays visible, and the childCount bound lets a card with fewer children hide just
    // those it has.
    for (int i = 1; i <= 3 && i < t->childCount(); ++i) t->GetChild(i)->gameObject()->SetActive(false);
}

void accessory_selection::Select_button() {
    const std::string what =
        "accessory_selection " + std::to_string(accessory_cat) + "/" + std::to_string(accessory_num);
    if (isHair) {
        if (Material* hair = EntryOf(_mat, 0, what + " _mat"))
            if (Texture* tex = EntryOf(_tex, 0, what + " _tex")) hair->setMainTexture(tex);
        // Independent of the step above: a missing hair texture does not stop the tint from being
        // set.
        if (Material* tint = EntryOf(_mat, 1, what + " _mat")) {
            tint->setColor(color);
            tint->SetColor("_EmissionColor", emission_color);
        }
        return;
    }
    for (size_t i = 0; i < _mat.size(); ++i)
        if (_mat[i])
            if (Texture* tex = EntryOf(_tex, int(i), what + " _tex")) _mat[i]->setMainTexture(tex);
}

void accessory_selection::Own() {
    HideLockedDecorations();
    Select_button();
    Prefs::SetInt(PrefKeys::UnlockAccessory(accessory_cat, accessory_num), 1);
}

void accessory_selection::Buy_item(int price) {
    if (IsOwned()) {  // bought before: wear it, charge nothing
        Select_button();
        return;
    }
    price = ShopPrice(price, "accessory_selection");
    const int coins = Prefs::GetInt(PrefKeys::TotalCoins, 0);
    // Coins equal to the price are enough: 200 against 200 goes through and leaves 0.
    if (coins < price) {
        if (watch_video) watch_video->SetActive(true);
        return;
    }
    {
        PrefBatch batch;  // the payment and the unlock reach the save together
        Prefs::SetInt(PrefKeys::TotalCoins, coins - price);
        Own();
    }
    if (coins_handler* panel = coins_handler::_instance.get()) panel->StartCoinsAddition();
}

void accessory_selection::Unlock_with_video() {
    SoundManager_Script::Click();
    // The ad may finish after this card is gone, so the callback holds a Ref and tests it before
    // touching the card.
    Ref<accessory_selection> self(this);
    ZelkAdsManager::ShowRewardedAd([self] {
        if (!self) return;
        self->Own();
        if (self->watch_video) self->watch_video->SetActive(false);
    });
}

}  // namespace tabby::game

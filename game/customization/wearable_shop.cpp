/*
 * Connects a shop page's buttons to a wearable list and the coin balance. The list holds the item
 * on show and its unlock state; the page changes it and then calls Refresh() to redraw the buttons
 * and texts. Buying only unlocks an item, and Select() is needed to make it the cat's choice.
 */
#include "game/customization/wearable_shop.h"

#include "engine/core/log.h"
#include "engine/prefs/prefs.h"
#include "game/customization/shop_wallet.h"
#include "game/frontend/sound_manager_script.h"

namespace tabby::game {

void WearableShop::OnEnable() { Refresh(); }

void WearableShop::Refresh() {
    WearableList* l = list.get();
    if (!l) return;
    l->SetUI(nextButton.get(), previousButton.get(), lockImage.get(), lockButton.get(), selectButton.get(),
             buyButton.get(), priceBar.get());
    const int id = l->shown();
    // An id past the end of the prices shows no price, and Buy() refuses it.
    if (priceText) priceText->text = id < int(prices.size()) ? std::to_string(prices[size_t(id)]) : "";
    if (nameText) nameText->SetLocalizedText(id < int(names.size()) ? names[size_t(id)] : "");
    if (coinsText) coinsText->text = std::to_string(ShopBalance());
}

void WearableShop::StepBy(int by) {
    SoundManager_Script::Click();
    if (WearableList* l = list.get()) l->Step(by);
    Refresh();
}

void WearableShop::Next() { StepBy(1); }
void WearableShop::Previous() { StepBy(-1); }

void WearableShop::Buy() {
    SoundManager_Script::Click();
    WearableList* l = list.get();
    // An item already unlocked must not be paid for twice.
    if (!l || l->IsUnlocked()) return;
    const int id = l->shown();
    if (id >= int(prices.size())) {
        LogError("WearableShop: " + l->kindName() + " item " + std::to_string(id) +
                 " has no price; it cannot be bought");
        return;
    }
    const int price = ShopPrice(prices[size_t(id)], "WearableShop " + l->kindName() + " item " + std::to_string(id));
    bool bought = false;
    {
        // The braces end the batch before the dialog and Refresh() below.
        PrefBatch batch;  // the payment and the unlock reach the save together
        bought = SpendFromWallet(price);
        // Unlocks only after the payment succeeded: with 70 coins and a price of 50, 20 remain;
        // with 40, neither balance nor unlock changes.
        if (bought) l->UnlockItem(id);
    }
    if (!bought && not_enough_coins) not_enough_coins->SetActive(true);
    Refresh();
}

void WearableShop::Select() {
    SoundManager_Script::Click();
    WearableList* l = list.get();
    // A locked item can be browsed, so this keeps it from being stored as the choice.
    if (!l || !l->IsUnlocked()) return;
    l->StoreChoice();
}

void WearableShop::Back() {
    SoundManager_Script::Click();
    if (WearableList* l = list.get()) {
        l->ShowStoredChoice();
        Refresh();
    }
}

}  // namespace tabby::game

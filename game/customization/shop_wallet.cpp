/*
 * Reads and lowers the coin balance, through the running wallet if there is one and otherwise in
 * the stored key. Reading and writing make the same choice, so both work on the same balance.
 */
#include "game/customization/shop_wallet.h"

#include "engine/core/log.h"
#include "engine/prefs/prefs.h"
#include "game/core/pref_keys.h"
#include "game/frontend/coin_wallet.h"

namespace tabby::game {

int ShopBalance() {
    if (CoinWallet* w = CoinWallet::Current()) return w->getTotalCoins();
    return Prefs::GetInt(PrefKeys::TotalCoinsEarned, 0);
}

int ShopPrice(int price, const std::string& what) {
    if (price >= 0) return price;
    LogError(what + ": price " + std::to_string(price) + " is below 0; taken as 0");
    return 0;
}

bool SpendFromWallet(int price) {
    const int balance = ShopBalance();
    // A balance of 30 covers a price of 30 and leaves 0; a price of 0 always succeeds.
    if (price < 0 || balance < price) return false;
    if (CoinWallet* w = CoinWallet::Current())
        w->setTotalCoins(balance - price);
    else
        Prefs::SetInt(PrefKeys::TotalCoinsEarned, balance - price);
    return true;
}

}  // namespace tabby::game

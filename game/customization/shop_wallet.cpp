#include "game/customization/shop_wallet.h"

#include "engine/core/log.h"
#include "engine/prefs/prefs.h"
#include "game/core/pref_keys.h"
#include "game/level/my_store_handler.h"

namespace tabby::game {

int ShopBalance() {
    if (MyStoreHandler* w = MyStoreHandler::myStoreInstance.get()) return w->getTotalCoins();
    return Prefs::GetInt(PrefKeys::TotalCoinsEarned, 0);
}

int ShopPrice(int price, const std::string& what) {
    if (price >= 0) return price;
    LogError(what + ": price " + std::to_string(price) + " is below 0; taken as 0");
    return 0;
}

bool SpendFromWallet(int price) {
    const int balance = ShopBalance();
    if (price < 0 || balance < price) return false;
    if (MyStoreHandler* w = MyStoreHandler::myStoreInstance.get())
        w->setTotalCoins(balance - price);
    else
        Prefs::SetInt(PrefKeys::TotalCoinsEarned, balance - price);
    return true;
}

}  // namespace tabby::game

/*
 * Pays by reading the published wallet's total and setting the new sum through its virtual
 * accessors; with none published it returns false and changes nothing.
 */
#include "game/frontend/coin_wallet.h"

#include "engine/core/log.h"
#include "game/core/coin_math.h"

namespace tabby::game {

bool CoinWallet::Pay(int coins, const std::string& what) {
    CoinWallet* wallet = Current();
    if (!wallet) {
        LogWarning(what + ": no wallet; the " + std::to_string(coins) + " coins are not paid");
        return false;
    }
    wallet->setTotalCoins(SaturatingAdd(wallet->getTotalCoins(), coins));
    return true;
}

}  // namespace tabby::game

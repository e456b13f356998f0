/*
 * Keeps the coin balance in the stored preferences and answers price and reward queries from
 * tables. Each read goes to the preferences, so `totalCoins` only mirrors the last write made
 * through `setTotalCoins()`. `Awake` publishes the wallet only when its claim succeeds, and
 * `OnDestroy` withdraws it.
 */
#include "game/level/my_store_handler.h"

#include "engine/core/log.h"
#include "engine/core/world.h"
#include "engine/prefs/prefs.h"
#include "game/core/coin_math.h"
#include "game/core/pref_keys.h"

namespace tabby::game {

namespace {
int At(const std::vector<int>& table, int i, const char* what) {
    // The negative test comes before the cast to `size_t`, which would turn -1 into a huge index.
    if (i < 0 || i >= int(table.size())) {
        LogError(std::string("MyStoreHandler: no ") + what + " " + std::to_string(i));
        return 0;
    }
    return table[size_t(i)];
}
}  // namespace

void MyStoreHandler::Awake() {
    if (myStoreInstance.Claim(this)) CoinWallet::Publish(this);
}

void MyStoreHandler::OnDestroy() { CoinWallet::Withdraw(this); }

int MyStoreHandler::getTotalCoins() const { return Prefs::GetInt(PrefKeys::TotalCoinsEarned, 0); }

void MyStoreHandler::setTotalCoins(int temp) {
    totalCoins = temp;
    Prefs::SetInt(PrefKeys::TotalCoinsEarned, temp);
}

int MyStoreHandler::assignCoinsPerLevel(int levelNumber) const {
    return At(totalRewardsPerLevel, levelNumber, "reward for level");
}

bool MyStoreHandler::returnCheckTotalCoinsForProduct(int productNumber) const {
    // Checked here instead of through `At()`, whose 0 for a missing product would make it look
    // affordable with a balance of 0.
    if (productNumber < 0 || productNumber >= int(costOfProduct.size())) {
        LogError("MyStoreHandler: no product " + std::to_string(productNumber));
        return false;
    }
    return getTotalCoins() >= costOfProduct[size_t(productNumber)];
}

bool MyStoreHandler::buyProduct(int productNumber) const { return returnCheckTotalCoinsForProduct(productNumber); }

int MyStoreHandler::returnCostOfProduct(int productNumber) const { return At(costOfProduct, productNumber, "product"); }

void MyStoreHandler::RewardedVideoComplete() {
    if (inMyStoreRewardedAds) setTotalCoins(SaturatingAdd(getTotalCoins(), videoReward));
}

}  // namespace tabby::game

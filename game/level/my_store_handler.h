// MyStoreHandler: the coin wallet of the running game. The balance lives in the stored
// "totalCoins_Earned"; the first wallet created is kept across scene loads, a later one removes
// its own object. Callers test `myStoreInstance` and neither pay nor show coins without it.
// The kept wallet is also published as the front end's CoinWallet (the bonuses pay into it).
//
// Designer-set fields:
//   totalRewardsPerLevel   coins per level number (a query for content)
//   costOfProduct          price per product number (a query for content)
//   inMyStoreRewardedAds, videoReward   the wallet's own video reward
#pragma once
#include <vector>

#include "engine/core/component.h"
#include "engine/core/single_instance.h"
#include "game/frontend/coin_wallet.h"

namespace tabby::game {

class MyStoreHandler : public Behaviour, public CoinWallet {
public:
    int totalCoins = 0;  // last balance written
    std::vector<int> totalRewardsPerLevel;
    std::vector<int> costOfProduct;
    bool inMyStoreRewardedAds = false;
    int videoReward = 0;
    static inline SingleInstance<MyStoreHandler> myStoreInstance;

    int getTotalCoins() const override;
    void setTotalCoins(int temp) override;
    // Table look-ups; an index outside the table reads as 0 (with an error line).
    int assignCoinsPerLevel(int levelNumber) const;
    bool returnCheckTotalCoinsForProduct(int productNumber) const;
    bool buyProduct(int productNumber) const;  // the same check; deducts nothing
    int returnCostOfProduct(int productNumber) const;
    void RewardedVideoComplete();
    void showRewardedAd() {}

    void Awake() override;
    void OnDestroy() override;

    TABBY_COMPONENT(MyStoreHandler,
                    FIELDS(totalCoins, totalRewardsPerLevel, costOfProduct, inMyStoreRewardedAds, videoReward),
                    METHODS(setTotalCoins, RewardedVideoComplete, showRewardedAd))
};

}  // namespace tabby::game

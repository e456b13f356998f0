// CoinWallet: the coin wallet as the front end pays into it (the daily calendar's coin days
// and the hourly chest). The game's wallet (MyStoreHandler) implements it and publishes itself
// while it is the wallet of the running game; with none published nothing is paid.
#pragma once
#include <string>

#include "game/frontend/published_interface.h"

namespace tabby::game {

class CoinWallet : public PublishedInterface<CoinWallet> {
public:
    virtual ~CoinWallet() = default;
    virtual int getTotalCoins() const = 0;
    virtual void setTotalCoins(int temp) = 0;

    // Adds `coins` to the published wallet (saturating); without one, a warning naming `what`.
    static bool Pay(int coins, const std::string& what);
};

}  // namespace tabby::game

// CoinBalanceWatch: runs `OnBalanceRaised` in the frame in which the stored coin balance named
// by `balanceKey` has grown, whatever paid it (a won level, a daily gift, the hourly chest, a
// found word, a coin video). Bind the counter's CurrencyTweener.AddCurrency to it and coins fly
// to the counter on every payment. A balance that falls (a purchase) runs nothing.
//
// Designer-set fields: balanceKey ["totalCoins_Earned", the wallet; "total_coins" and "Coins"
// are the other counters], OnBalanceRaised.
#pragma once
#include <string>

#include "engine/core/component.h"
#include "game/ui/internal/preset_support.h"

namespace tabby::game::ui {

class CoinBalanceWatch : public Behaviour {
public:
    std::string balanceKey = "totalCoins_Earned";
    ActionList OnBalanceRaised;

    void OnEnable() override;
    void UIPass() override;
    Problems CollectProblems() const;

    TABBY_COMPONENT(CoinBalanceWatch, FIELDS(balanceKey, OnBalanceRaised))

private:
    int last_ = 0;
};

}  // namespace tabby::game::ui

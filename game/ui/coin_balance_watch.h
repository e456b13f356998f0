// CoinBalanceWatch: runs `OnBalanceRaised` in the frame in which the stored coin balance named
// by `balanceKey` has grown, whatever paid it (a won level, a daily gift, the hourly chest, a
// found word, a coin video). Bind the counter's CurrencyTweener.AddCurrency to it and coins fly
// to the counter on every payment. A balance that falls (a purchase) runs nothing. With
// `whenShown` set, a payment made while that object is hidden (a reward paid before its dialog
// opens) runs the event in the first frame the object shows; payments that wait together run it
// once.
//
// Designer-set fields: balanceKey ["totalCoins_Earned", the wallet; "total_coins" and "Coins"
// are the other counters], OnBalanceRaised, whenShown (optional).
#pragma once
#include <string>

#include "engine/core/component.h"
#include "engine/core/game_object.h"
#include "game/ui/internal/preset_support.h"

namespace tabby::game::ui {

class CoinBalanceWatch : public Behaviour {
public:
    std::string balanceKey = "totalCoins_Earned";
    ActionList OnBalanceRaised;
    Ref<GameObject> whenShown;

    void OnEnable() override;
    void UIPass() override;
    Problems CollectProblems() const;

    TABBY_COMPONENT(CoinBalanceWatch, FIELDS(balanceKey, OnBalanceRaised, whenShown))

private:
    int last_ = 0;
    bool pending_ = false;  // a payment waits for `whenShown` to show
};

}  // namespace tabby::game::ui

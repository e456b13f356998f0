// HourlyBonusReward: what the hourly bonus dialog pays. Its Collect button pays `coins` into
// the wallet, stores the claim time under "HOURLY_BONUS_LAST_TIME_" and starts the hourly
// clock again (so the chest opens once an hour), then closes the dialog (its own object).
//
// Designer-set fields:
//   coins       the coins of one hourly bonus
//   coinsText   optional: shows "+" and the coins when the dialog opens
#pragma once
#include "engine/core/component.h"
#include "engine/ui/text.h"

namespace tabby::game {

class HourlyBonusReward : public Behaviour {
public:
    int coins = 100;
    Ref<Text> coinsText;

    void Collect();

    void OnEnable() override;

    TABBY_COMPONENT(HourlyBonusReward, FIELDS(coins, coinsText) METHODS(Collect))
};

}  // namespace tabby::game

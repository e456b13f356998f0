/*
 * Pays the hourly coins and restarts the countdown, with the stored stamp linking dialog and
 * clock.
 */
#include "game/frontend/hourly_bonus_reward.h"

#include <string>

#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "game/frontend/coin_wallet.h"
#include "game/frontend/constants.h"
#include "game/frontend/date_stamp.h"
#include "game/frontend/hourly_bonus.h"
#include "game/frontend/sound_manager_script.h"

namespace tabby::game {

void HourlyBonusReward::OnEnable() {
    if (Text* t = coinsText.get()) t->SetText("+" + std::to_string(coins));
}

void HourlyBonusReward::Collect() {
    SoundManager_Script::Click();
    CoinWallet::Pay(coins, "HourlyBonusReward");
    // Stored before the clock measures again, because GetTheTimeDifference reads this stamp back;
    // the other order would count from the previous claim.
    WriteStamp(Constants::HOURLY_BONUS_LAST_TIME, DateTime::Now());
    if (HourlyBonus* clock = HourlyBonus::instance.get()) clock->GetTheTimeDifference();
    gameObject()->SetActive(false);
}

}  // namespace tabby::game

/*
 * Resets the time scale first, then asks the ad facade to hide the large banner.
 */
#include "game/services/ads/show_bigbanner.h"

#include "engine/core/clock.h"
#include "game/services/ads/zelk_ads_manager.h"

namespace tabby::game {

void show_bigbanner::OnEnable() {
    Time::setTimeScale(1);
    ZelkAdsManager::HideLargeBanner();
}

}  // namespace tabby::game

/*
 * Checks the facade's initialized flag and, while it is unset, requests initialization with a
 * callback that does nothing.
 */
#include "game/services/ads/initialize_sdk.h"

#include "engine/core/log.h"
#include "game/services/ads/zelk_ads_manager.h"

namespace tabby::game {

void initialize_sdk::Start() {
    if (ZelkAdsManager::IsInitialized()) return;
    Log("Initialize Ads");
    ZelkAdsManager::InitializeAds(true, [] {});
}

}  // namespace tabby::game

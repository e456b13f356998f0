// A tiny first scene for the ad tests: the simulated advertising service on the virtual clock
// in step with a headless world, an AdMobManager with three ids per format, a memory
// preference store and a log capture.
#pragma once
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/log.h"
#include "engine/core/service_slot.h"
#include "engine/core/world.h"
#include "engine/prefs/memory_pref_store.h"
#include "engine/prefs/prefs.h"
#include "engine/services/ad_service.h"
#include "engine/services/simulated_ad_clock.h"
#include "engine/services/simulated_ad_service.h"
#include "game/services/ads/ad_mob_manager.h"
#include "game/services/ads/zelk_ads_manager.h"

namespace tabby::game::testing {

using Strings = std::vector<std::string>;

inline std::vector<std::string> Ids(const std::string& stem) { return {stem + "-1", stem + "-2", stem + "-3"}; }

class AdsTest : public ::testing::Test {
protected:
    AdsTest() {
        SetLogToStderr(false);
        ZelkAdsManager::isInitialized = false;
        SimulatedAdClock::Attach(world, ads);
    }

    // The first scene's ad unit manager (not yet initialized).
    AdMobManager* MakeManager(bool rewardedInterRequired = false) {
        auto* m = world.CreateObject("AdMobManager")->AddComponent<AdMobManager>();
        m->interID = Ids("inter");
        m->bannerID = Ids("banner");
        m->BigBannerID = Ids("big");
        m->rewardedID = Ids("rewarded");
        m->rewardedInterstitialID = Ids("ri");
        m->isRewardedInterRequired = rewardedInterRequired;
        return m;
    }
    // Initializes through the facade and runs until the service has completed it.
    AdMobManager* Initialized(bool rewardedInterRequired = false) {
        AdMobManager* m = MakeManager(rewardedInterRequired);
        ZelkAdsManager::InitializeAds(true, nullptr);
        Seconds(0.2);
        EXPECT_TRUE(ZelkAdsManager::IsInitialized());
        return m;
    }

    void Frames(int n) { world.RunFrames(n); }
    void Seconds(double s) { world.RunSeconds(s); }

    // Unit ids of the requests of `format` sent so far, oldest first.
    Strings Requested(AdFormat format) const {
        Strings out;
        for (const auto& r : ads.Requests())
            if (r.format == format) out.push_back(r.unitId);
        return out;
    }
    // Sets the outcome of loads of the given unit ids.
    void SetUnits(std::initializer_list<std::pair<std::string, AdOutcome>> units) {
        SimulatedAdConfig c = ads.Config();
        for (const auto& [id, outcome] : units) c.units[id] = outcome;
        ads.SetConfig(c);
    }

    SimulatedAdService ads;  // outlives the world, whose ad code talks to it until the end
    ServiceSlot<AdService>::Scope installed{&ads};
    MemoryPrefStore prefs;
    ServiceSlot<PrefStore>::Scope installedPrefs{&prefs};
    LogCapture logs;
    World world;
};

}  // namespace tabby::game::testing

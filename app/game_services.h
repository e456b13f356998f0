// GameServices: the process-wide services the game's code reaches — the preference store, the
// device, the advertising service and the analytics service — installed together for the life
// of this object and put back, in reverse order, when it ends. The window and the headless
// runner each own the kinds of service they need and set them up through this one object:
//
//   SqlitePrefStore prefs(path);
//   SimulatedAdService ads;
//   LocalAnalyticsLog analytics(folder / "analytics.jsonl");
//   GameServices services({.prefs = &prefs, .ads = &ads, .analytics = &analytics});
//   World world;  // after the services: the game's code must not outlive them
//
// Nothing is owned. A service left null is installed as "none": the facades then fall back
// (the preference facade to its internal memory store, the device to the desktop one) or do
// without (no ad is served, analytics events are dropped), and say so in the log.
#pragma once
#include <memory>

#include "engine/core/service_slot.h"
#include "engine/device/device.h"
#include "engine/prefs/pref_store.h"
#include "engine/services/ad_service.h"
#include "engine/services/analytics_service.h"

namespace tabby::app {

class GameServices {
public:
    struct Set {
        PrefStore* prefs = nullptr;
        DeviceBackend* device = nullptr;
        AdService* ads = nullptr;
        AnalyticsService* analytics = nullptr;
    };
    // Installs them, then applies the player's stored settings (controls, display, language),
    // as every start of the game does.
    // A simulated ad service also hears the game's analytics events (its caps may wait for one),
    // and the level progress of earlier runs.
    explicit GameServices(const Set& services);
    ~GameServices();
    static void ApplyStoredSettings();
    GameServices(const GameServices&) = delete;
    GameServices& operator=(const GameServices&) = delete;

private:
    class AdEventTee;
    ServiceSlot<PrefStore>::Scope prefs_;
    ServiceSlot<DeviceBackend>::Scope device_;
    ServiceSlot<AdService>::Scope ads_;
    std::unique_ptr<AdEventTee> tee_;
    ServiceSlot<AnalyticsService>::Scope analytics_;
};

}  // namespace tabby::app

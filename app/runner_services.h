// The services a headless run installs for the game: the preference store (a fresh one in
// memory, or the SQLite store of a data folder), a scripted device (wall clock, memory), the
// simulated ad service on the virtual clock, recording analytics, and a capture of log lines.
// Declare it before the world: the game's code must not outlive its services.
#pragma once
#include <memory>
#include <string>

#include "app/game_services.h"
#include "engine/core/log.h"
#include "engine/device/device.h"
#include "engine/prefs/pref_store.h"
#include "engine/services/recording_analytics.h"
#include "engine/services/simulated_ad_service.h"

namespace tabby {
class World;
}

namespace tabby::app {

struct RunnerServices {
    // dataDir empty: a memory store. Installs everything at once; uninstalls when destroyed.
    explicit RunnerServices(const std::string& dataDir);
    RunnerServices(const RunnerServices&) = delete;
    RunnerServices& operator=(const RunnerServices&) = delete;

    // Joins the world's frame loop (the ad service's clock follows the world's real time).
    void AttachTo(World& world);

    std::unique_ptr<PrefStore> prefs;
    FakeDevice device;
    SimulatedAdService ads;
    RecordingAnalytics analytics;
    LogCapture logs;

private:
    GameServices installed_;
};

}  // namespace tabby::app

// SimulatedAdConfig: how the local advertising service behaves: which loads fill or fail and
// after how long, how long a rewarded ad must be watched, what reward and paid value it reports.
//
// File form (JSON; every key optional, defaults as below):
//   {
//     "initialize_seconds": 0.1,          // delay of Initialize's completion
//     "reward_seconds": 5,                // watch time before a rewarded ad grants its reward
//     "auto_close_seconds": -1,           // < 0: a full-screen ad stays until closed
//     "reward": { "type": "reward", "amount": 1 },
//     "paid": { "currency": "USD", "value_micros": 1000 },
//     "formats": { "rewarded": { "fill": true, "latency": 0.5 } },   // per format
//     "units": { "some-unit-id": { "fill": false, "latency": 2, "message": "No fill" } },
//     "caps": { "interstitial": { "seconds": 90, "after_event": "Level_Completed_" },
//               "app_open": { "per_run": 1 } }
//   }
// Caps are the publisher's frequency caps, which networks apply on their side: a show they
// refuse fails to show ("not ready"), and the ad stays loaded. "seconds": at least that long
// between two shows of the format (0: no limit); "per_run": at most that many shows while the
// service lives (0: no limit); "after_event": no show until an event whose name starts with it
// has been noted (SimulatedAdService::NoteEvent; "": none).
// Format names: banner, interstitial, rewarded, rewarded_interstitial, app_open. A unit entry
// wins over its format's entry, which wins over the default (fill after 0.5 s).
#pragma once
#include <array>
#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <string_view>

#include "engine/services/ad_types.h"

namespace tabby {

// What one load does.
struct AdOutcome {
    bool fill = true;
    double latencySeconds = 0.5;
    std::string message = "No fill";  // the failure message when it does not fill

    static AdOutcome Fill(double latency = 0.5) { return {true, latency, "No fill"}; }
    static AdOutcome Fail(double latency = 0.5, std::string msg = "No fill") {
        return {false, latency, std::move(msg)};
    }
};

// The frequency caps of one format (none by default).
struct AdCap {
    double seconds = 0;
    int perRun = 0;
    std::string afterEvent;
    bool any() const { return seconds > 0 || perRun > 0 || !afterEvent.empty(); }
};

struct SimulatedAdConfig {
    double initializeSeconds = 0.1;
    double rewardSeconds = 5;
    double autoCloseSeconds = -1;
    AdReward reward;
    AdValue paid{AdValue::Precision::Estimated, 1000, "USD"};
    std::array<std::optional<AdOutcome>, kAdFormatCount> formats;  // by AdFormat
    std::map<std::string, AdOutcome, std::less<>> units;
    std::array<AdCap, kAdFormatCount> caps;  // by AdFormat
    AdCap& Cap(AdFormat format) { return caps[static_cast<std::size_t>(format)]; }
    const AdCap& Cap(AdFormat format) const { return caps[static_cast<std::size_t>(format)]; }

    // The outcome for a load of `unitId` as `format`: unit entry, else format entry, else default.
    AdOutcome OutcomeFor(AdFormat format, std::string_view unitId) const;
    void SetFormat(AdFormat format, AdOutcome outcome) {
        formats[static_cast<std::size_t>(format)] = std::move(outcome);
    }
};

// Parses the file form. On error returns nothing and sets `error` to what is wrong and where.
std::optional<SimulatedAdConfig> ParseSimulatedAdConfig(std::string_view json, std::string& error);

enum class AdConfigLoad { Loaded, Missing, Invalid };

// Reads a config file. A missing file gives the defaults; an unreadable or malformed one is
// reported with LogError and also gives the defaults.
AdConfigLoad LoadSimulatedAdConfig(const std::filesystem::path& path, SimulatedAdConfig& out);

}  // namespace tabby

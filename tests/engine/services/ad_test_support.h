// Helpers for the advertising service tests: a thread-safe notification log and a fixture that
// runs the simulated service on the virtual clock.
#pragma once
#include <gtest/gtest.h>

#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "engine/services/simulated_ad_service.h"

namespace tabby::testing {

// Notifications as "tag:what[:detail]", with the thread each arrived on.
class NoteLog {
public:
    void Add(std::string note) {
        std::lock_guard lock(mutex_);
        notes_.push_back(std::move(note));
        threads_.push_back(std::this_thread::get_id());
    }
    std::vector<std::string> Notes() const {
        std::lock_guard lock(mutex_);
        return notes_;
    }
    // The notes so far, forgetting them.
    std::vector<std::string> Take() {
        std::lock_guard lock(mutex_);
        threads_.clear();
        return std::exchange(notes_, {});
    }
    std::vector<std::thread::id> Threads() const {
        std::lock_guard lock(mutex_);
        return threads_;
    }

    BannerEvents Banner(const std::string& tag) {
        BannerEvents e;
        e.onLoaded = [this, tag] { Add(tag + ":loaded"); };
        e.onFailedToLoad = [this, tag](const AdError& err) { Add(tag + ":failed:" + err.message); };
        e.onOpened = [this, tag] { Add(tag + ":opened"); };
        e.onClosed = [this, tag] { Add(tag + ":closed"); };
        return e;
    }
    InterstitialEvents Interstitial(const std::string& tag) {
        InterstitialEvents e;
        e.onLoaded = [this, tag] { Add(tag + ":loaded"); };
        e.onFailedToLoad = [this, tag](const AdError& err) { Add(tag + ":failed:" + err.message); };
        e.onOpened = [this, tag] { Add(tag + ":opened"); };
        e.onClosed = [this, tag] { Add(tag + ":closed"); };
        e.onFailedToShow = [this, tag](const AdError& err) { Add(tag + ":show-failed:" + err.message); };
        e.onPaid = [this, tag](const AdValue& v) {
            Add(tag + ":paid:" + std::to_string(v.valueMicros) + v.currencyCode);
        };
        return e;
    }
    RewardedEvents Rewarded(const std::string& tag) {
        RewardedEvents e;
        e.onLoaded = [this, tag] { Add(tag + ":loaded"); };
        e.onFailedToLoad = [this, tag](const AdError& err) { Add(tag + ":failed:" + err.message); };
        e.onOpened = [this, tag] { Add(tag + ":opened"); };
        e.onClosed = [this, tag] { Add(tag + ":closed"); };
        e.onFailedToShow = [this, tag](const AdError& err) { Add(tag + ":show-failed:" + err.message); };
        e.onUserEarnedReward = [this, tag](const AdReward& r) {
            Add(tag + ":reward:" + r.type + ":" + std::to_string(int(r.amount)));
        };
        e.onPaid = [this, tag](const AdValue&) { Add(tag + ":paid"); };
        return e;
    }
    FullScreenContentEvents Content(const std::string& tag) {
        FullScreenContentEvents e;
        e.onPresented = [this, tag] { Add(tag + ":presented"); };
        e.onDismissed = [this, tag] { Add(tag + ":dismissed"); };
        e.onFailedToPresent = [this, tag](const AdError& err) { Add(tag + ":present-failed:" + err.message); };
        e.onImpression = [this, tag] { Add(tag + ":impression"); };
        e.onPaid = [this, tag](const AdValue& v) {
            Add(tag + ":paid:" + v.currencyCode + ":" + std::to_string(v.valueMicros));
        };
        return e;
    }

private:
    mutable std::mutex mutex_;
    std::vector<std::string> notes_;
    std::vector<std::thread::id> threads_;
};

using Notes = std::vector<std::string>;

// The simulated service on the virtual clock, driven like a headless frame loop.
class SimulatedAdsTest : public ::testing::Test {
protected:
    SimulatedAdsTest() { ads.UseVirtualClock(true); }

    // One frame at `seconds`: every notification due by then has been delivered on return.
    void At(double seconds) {
        ads.AdvanceTo(seconds);
        ads.WaitIdle();
    }

    // Loads a rewarded interstitial at the current time and returns it once loaded.
    RewardedInterstitialAdPtr LoadedRewardedInterstitial(const std::string& unit, double now) {
        RewardedInterstitialAdPtr held;
        std::mutex m;
        ads.LoadRewardedInterstitial(unit, {}, [&](RewardedInterstitialAdPtr ad, auto) {
            std::lock_guard lock(m);
            held = std::move(ad);
        });
        At(now + ads.Config().OutcomeFor(AdFormat::RewardedInterstitial, unit).latencySeconds);
        std::lock_guard lock(m);
        return held;
    }

    NoteLog notes;  // outlives the service, whose thread may still be calling into it
    SimulatedAdService ads;
};

}  // namespace tabby::testing

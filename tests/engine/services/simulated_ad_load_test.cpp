// Simulated ads: initialization, loads that fill or fail by unit id, latency on the virtual
// clock, queued outcomes, the notification thread and the recorded requests.
#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <future>
#include <optional>

#include "ad_test_support.h"

namespace tabby::testing {
namespace {

// Follows simulated loads from the request to the result: when a load ends, whether it fills, who
// is told and on which thread. An ad is created by the service and given a listener, then LoadAd
// settles an outcome that is reported once the clock reaches its latency. App-open and rewarded
// interstitial ads instead hand the ad or an error to a completion. Most tests run on a virtual
// clock, so they step to just before and onto the due time without waiting. Results arrive on the
// service thread, so they are gathered in a note log, an atomic, a promise or under a mutex.
TEST_F(SimulatedAdsTest, InitializeCompletesAfterItsDelayOnTheServiceThread) {
    SimulatedAdConfig c;
    c.initializeSeconds = 0.3;
    ads.SetConfig(c);
    ads.Initialize([this] { notes.Add("initialized"); });
    // Just short of the 0.3 seconds, so neither the flag nor the completion may have come yet.
    At(0.29);
    EXPECT_FALSE(ads.IsInitialized());
    EXPECT_TRUE(notes.Notes().empty());
    At(0.3);
    EXPECT_TRUE(ads.IsInitialized());
    EXPECT_EQ(notes.Notes(), Notes{"initialized"});
    EXPECT_NE(notes.Threads().at(0), std::this_thread::get_id());

    ads.Initialize([this] { notes.Add("again"); });  // already done: reported at once
    At(0.3);
    EXPECT_EQ(notes.Notes(), (Notes{"initialized", "again"}));
    // There is nothing to compare here: the test passes if the call and the next clock step get
    // through without a crash.
    ads.Initialize(nullptr);  // an empty completion is allowed
    At(0.3);
}

TEST_F(SimulatedAdsTest, FillOrFailByUnitIdWithTheConfiguredLatency) {
    SimulatedAdConfig c;
    c.units["inter-a"] = AdOutcome::Fail(0.2, "No fill");
    c.units["inter-b"] = AdOutcome::Fail(1.0, "Network error");
    c.units["inter-c"] = AdOutcome::Fill(2.0);
    ads.SetConfig(c);

    struct Case {
        const char* unit;
        // Each load starts at time 0, so the latency is also the moment the result is due.
        double notBefore;
        const char* note;
    };
    const Case cases[] = {
        {"inter-a", 0.2, "inter-a:failed:No fill"},
        {"inter-b", 1.0, "inter-b:failed:Network error"},
        {"inter-c", 2.0, "inter-c:loaded"},
        {"inter-unlisted", 0.5, "inter-unlisted:loaded"},  // the default
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.unit);
        // Every case gets its own service, so its clock starts at zero. On a shared one the clock
        // would already stand at 0.2 after the first case.
        SimulatedAdService fresh;
        fresh.UseVirtualClock(true);
        fresh.SetConfig(c);
        // Declared before the ad, so it is still there as long as the ad's listener can write to
        // it.
        NoteLog log;
        auto ad = fresh.CreateInterstitial(k.unit);
        ad->Subscribe(log.Interstitial(k.unit));
        ad->LoadAd({});
        // One millisecond early: for "inter-a" this is 0.199, with the failure due at 0.2.
        fresh.AdvanceTo(k.notBefore - 0.001);
        // Moving the clock only makes notifications due; the service thread delivers them. Without
        // this wait the empty check could pass just because the thread had not got round to it.
        fresh.WaitIdle();
        EXPECT_TRUE(log.Notes().empty());
        EXPECT_FALSE(ad->IsLoaded());
        fresh.AdvanceTo(k.notBefore);
        fresh.WaitIdle();
        EXPECT_EQ(log.Notes(), Notes{k.note});
        // Only a fill leaves the ad loaded; after a failure it has to stay unloaded.
        EXPECT_EQ(ad->IsLoaded(), std::string(k.note).ends_with(":loaded"));
    }
}

TEST_F(SimulatedAdsTest, FormatEntryAppliesToUnitsWithoutTheirOwn) {
    SimulatedAdConfig c;
    c.SetFormat(AdFormat::Rewarded, AdOutcome::Fail(0.1, "No rewarded"));
    c.units["rw-good"] = AdOutcome::Fill(0.1);
    ads.SetConfig(c);
    auto bad = ads.CreateRewarded("rw-other");
    auto good = ads.CreateRewarded("rw-good");
    auto inter = ads.CreateInterstitial("rw-other");  // same unit id, other format
    bad->Subscribe(notes.Rewarded("bad"));
    good->Subscribe(notes.Rewarded("good"));
    inter->Subscribe(notes.Interstitial("inter"));
    bad->LoadAd({});
    good->LoadAd({});
    inter->LoadAd({});
    At(0.5);
    // The two rewarded loads both end at 0.1 and report in the order they were requested. The
    // interstitial takes the default of 0.5 and comes last, untouched by the rewarded entry.
    EXPECT_EQ(notes.Notes(), (Notes{"bad:failed:No rewarded", "good:loaded", "inter:loaded"}));
}

TEST_F(SimulatedAdsTest, QueuedOutcomesServeTheNextLoadsOfTheirFormatInOrder) {
    // The ad unit manager walks its id list on failures: fail, fail, fill.
    ads.SetNextOutcome(AdFormat::Interstitial, AdOutcome::Fail(0.1, "first"));
    // The short form takes no message, and the failure then reads "No fill".
    ads.SetNextOutcome(AdFormat::Interstitial, false, 0.1);
    auto a = ads.CreateInterstitial("i1");
    auto b = ads.CreateInterstitial("i2");
    auto c = ads.CreateInterstitial("i3");
    auto banner = ads.CreateBanner("b1", AdSize::Banner(), AdAnchor::Top);
    for (auto& [ad, tag] : {std::pair{a, "i1"}, {b, "i2"}, {c, "i3"}}) ad->Subscribe(notes.Interstitial(tag));
    banner->Subscribe(notes.Banner("b1"));
    banner->LoadAd({});  // another format: not served by the queue
    a->LoadAd({});
    b->LoadAd({});
    c->LoadAd({});
    // Two outcomes were queued, so the first two interstitial loads use them up and the third
    // falls back to the default of 0.5.
    At(0.1);
    EXPECT_EQ(notes.Take(), (Notes{"i1:failed:first", "i2:failed:No fill"}));
    At(0.5);
    // Both are due at 0.5; the banner was requested first, so it reports first.
    EXPECT_EQ(notes.Take(), (Notes{"b1:loaded", "i3:loaded"}));
}

TEST_F(SimulatedAdsTest, ReloadingSupersedesAnEarlierPendingLoad) {
    ads.SetNextOutcome(AdFormat::Interstitial, AdOutcome::Fail(1.0, "stale"));
    ads.SetNextOutcome(AdFormat::Interstitial, AdOutcome::Fill(0.2));
    auto ad = ads.CreateInterstitial("i");
    ad->Subscribe(notes.Interstitial("i"));
    // Each call takes one queued outcome, even if its load is overtaken: this one takes the
    // failure due at 1.0, the next the fill due at 0.2.
    ad->LoadAd({});
    ad->LoadAd({});
    // Past both due times, so the failure of the first load would be noted here if it were still
    // pending.
    At(2);
    EXPECT_EQ(notes.Notes(), Notes{"i:loaded"});
    EXPECT_TRUE(ad->IsLoaded());
}

TEST_F(SimulatedAdsTest, NotificationsArriveOnTheServiceThreadNotTheCallers) {
    auto banner = ads.CreateBanner("b", AdSize::Banner(), AdAnchor::Top);
    auto rewarded = ads.CreateRewarded("r");
    banner->Subscribe(notes.Banner("b"));
    rewarded->Subscribe(notes.Rewarded("r"));
    banner->LoadAd({});
    rewarded->LoadAd({});
    ads.LoadAppOpen("ao", {}, AdOrientation::LandscapeLeft,
                    [this](AppOpenAdPtr, std::optional<AdError>) { notes.Add("ao:done"); });
    At(0.5);
    // Has to hold before the first thread id is read below.
    ASSERT_EQ(notes.Notes().size(), 3u);
    std::thread::id service = notes.Threads()[0];
    for (auto id : notes.Threads()) {
        EXPECT_NE(id, std::this_thread::get_id());
        EXPECT_EQ(id, service) << "one service thread delivers everything";
    }
}

TEST_F(SimulatedAdsTest, CompletionLoadsHandOverTheAdOrTheError) {
    ads.SetNextOutcome(AdFormat::AppOpen, AdOutcome::Fail(0.3, "No app-open fill"));
    // The completions run on the service thread and the checks on this one, so both take this lock
    // around the shared results.
    std::mutex m;
    std::vector<std::string> got;
    AppOpenAdPtr appOpen;
    RewardedInterstitialAdPtr ri;
    auto onAppOpen = [&](AppOpenAdPtr ad, std::optional<AdError> error) {
        std::lock_guard lock(m);
        // Exactly one of the two is set: an ad without an error, or an error without an ad.
        EXPECT_NE(ad != nullptr, error.has_value());
        got.push_back(ad ? "ao:ad:" + ad->UnitId() : "ao:error:" + error.value().message);
        // Keeps the ad alive after the completion returns. The failed load passes a null ad, which
        // must not be stored.
        if (ad) appOpen = std::move(ad);
    };
    ads.LoadAppOpen("ao-1", {}, AdOrientation::LandscapeLeft, onAppOpen);
    ads.LoadAppOpen("ao-2", {}, AdOrientation::LandscapeLeft, onAppOpen);
    ads.LoadRewardedInterstitial("ri-1", {}, [&](RewardedInterstitialAdPtr ad, auto error) {
        std::lock_guard lock(m);
        got.push_back(ad ? "ri:ad:" + ad->UnitId() : "ri:error");
        EXPECT_FALSE(error);
        ri = std::move(ad);
    });
    At(0.5);
    std::lock_guard lock(m);
    // The queued failure is due at 0.3. The second app-open load and the rewarded interstitial
    // both take the default of 0.5 and finish in the order requested.
    EXPECT_EQ(got, (std::vector<std::string>{"ao:error:No app-open fill", "ao:ad:ao-2", "ri:ad:ri-1"}));
    EXPECT_TRUE(appOpen && ri);
}

TEST_F(SimulatedAdsTest, CancelledLoadNeverCompletes) {
    std::atomic<int> calls{0};
    // The ticket identifies the pending load for CancelLoad and is not 0 for a load that was
    // started.
    AdLoadTicket t = ads.LoadRewardedInterstitial("ri", {}, [&](auto, auto) { ++calls; });
    EXPECT_NE(t, 0u);
    ads.CancelLoad(t);
    ads.CancelLoad(t);       // twice: ignored
    ads.CancelLoad(123456);  // unknown: ignored
    // Far beyond the default latency of 0.5, so a load that had survived the cancel would have
    // completed.
    At(5);
    EXPECT_EQ(calls, 0);
}

TEST_F(SimulatedAdsTest, EveryRequestIsRecordedWithItsExtras) {
    auto banner = ads.CreateBanner("ban", AdSize::FullWidthBanner(), AdAnchor::Top);
    auto inter = ads.CreateInterstitial("int");
    // Moves the clock off zero, so the recorded time below is not just a default value.
    At(1.0);
    banner->LoadAd(AdRequest{}.AddExtra("npa", "0"));
    inter->LoadAd(AdRequest{}.AddExtra("npa", "1").AddExtra("tag", "x"));
    // A load without a completion is allowed and is recorded like the others.
    ads.LoadRewardedInterstitial("ri", {}, nullptr);
    ads.LoadAppOpen("ao", AdRequest{}.AddExtra("npa", "1"), AdOrientation::LandscapeLeft, nullptr);

    // The clock has not moved since the loads, so requests are recorded when made and not when
    // they finish.
    auto r = ads.Requests();
    ASSERT_EQ(r.size(), 4u);
    EXPECT_EQ(r[0].format, AdFormat::Banner);
    EXPECT_EQ(r[0].unitId, "ban");
    EXPECT_EQ(r[0].extras, (std::map<std::string, std::string>{{"npa", "0"}}));
    EXPECT_DOUBLE_EQ(r[0].time, 1.0);
    EXPECT_EQ(r[1].format, AdFormat::Interstitial);
    EXPECT_EQ(r[1].extras.at("npa"), "1");
    EXPECT_EQ(r[1].extras.at("tag"), "x");
    EXPECT_EQ(r[2].format, AdFormat::RewardedInterstitial);
    EXPECT_TRUE(r[2].extras.empty());
    EXPECT_EQ(r[3].format, AdFormat::AppOpen);
    EXPECT_EQ(r[3].extras.at("npa"), "1");
    ads.ClearRequests();
    EXPECT_TRUE(ads.Requests().empty());
}

TEST(SimulatedAdsRealClock, LoadFillsAfterItsLatency) {
    SimulatedAdService ads;
    ads.SetNextOutcome(AdFormat::Rewarded, AdOutcome::Fill(0.05));
    std::promise<double> loadedAt;
    auto ad = ads.CreateRewarded("r");
    RewardedEvents e;
    // Takes the time on the service thread at the moment of delivery. A promise accepts one value
    // only, so a second call would throw.
    e.onLoaded = [&] { loadedAt.set_value(ads.Now()); };
    ad->Subscribe(std::move(e));
    // Read before the load begins, so the measured span cannot come out shorter than the latency.
    const double start = ads.Now();
    ad->LoadAd({});
    auto f = loadedAt.get_future();
    // The time limit turns a lost notification into a failure; get() alone would wait for ever.
    ASSERT_EQ(f.wait_for(std::chrono::seconds(10)), std::future_status::ready);
    // Only the lower bound is checked, because a busy machine may deliver later.
    EXPECT_GE(f.get() - start, 0.05);
    EXPECT_TRUE(ad->IsLoaded());
}

TEST(AdFormatNames, RoundTrip) {
    for (int i = 0; i < kAdFormatCount; ++i) {
        auto f = static_cast<AdFormat>(i);
        EXPECT_EQ(ParseAdFormat(ToString(f)), f);
    }
    // The names are matched with their case, so the capital letter makes this one unknown.
    EXPECT_FALSE(ParseAdFormat("Banner"));
    EXPECT_FALSE(ParseAdFormat(""));
}

}  // namespace
}  // namespace tabby::testing

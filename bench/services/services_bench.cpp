// Costs of the services on the game's paths: the per-frame ad calls (which must not allocate),
// a load's round trip through the service thread, and one analytics event written and flushed.
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <atomic>
#include <cstdlib>
#include <filesystem>
#include <new>

#include "engine/services/local_analytics_log.h"
#include "engine/services/simulated_ad_service.h"

// The replacement operators below pair malloc with free; GCC cannot see that across inlining.
#pragma GCC diagnostic ignored "-Wmismatched-new-delete"

namespace {

// Counts allocations made by the benchmarked thread while `counting` is set.
thread_local bool counting = false;
thread_local long allocations = 0;

}  // namespace

void* operator new(std::size_t n) {
    if (counting) ++allocations;
    if (void* p = std::malloc(n ? n : 1)) return p;
    throw std::bad_alloc();
}
void operator delete(void* p) noexcept { std::free(p); }
void operator delete(void* p, std::size_t) noexcept { std::free(p); }

namespace tabby {
namespace {

// Starts counting; reports allocations per iteration when it goes out of scope.
struct AllocationCounter {
    benchmark::State& state;
    explicit AllocationCounter(benchmark::State& s) : state(s) {
        allocations = 0;
        counting = true;
    }
    ~AllocationCounter() {
        counting = false;
        state.counters["allocs/iter"] = benchmark::Counter(double(allocations), benchmark::Counter::kAvgIterations);
    }
};

// One headless frame with nothing due: AdvanceTo then WaitIdle.
void BM_AdFrameIdle(benchmark::State& state) {
    SimulatedAdService ads;
    ads.UseVirtualClock(true);
    double t = 0;
    AllocationCounter count(state);
    for (auto _ : state) {
        t += 1.0 / 60;
        ads.AdvanceTo(t);
        ads.WaitIdle();
    }
}
BENCHMARK(BM_AdFrameIdle);

// The front end's per-frame queries with two banners up and a rewarded ad on show.
void BM_AdFrameQueries(benchmark::State& state) {
    SimulatedAdService ads;
    ads.UseVirtualClock(true);
    auto top = ads.CreateBanner("ca-app-pub-0000000000000000/1111111111", AdSize::FullWidthBanner(), AdAnchor::Top);
    auto rect =
        ads.CreateBanner("ca-app-pub-0000000000000000/2222222222", AdSize::MediumRectangle(), AdAnchor::BottomRight);
    auto video = ads.CreateRewarded("ca-app-pub-0000000000000000/3333333333");
    top->LoadAd({});
    rect->LoadAd({});
    video->LoadAd({});
    ads.AdvanceTo(1);
    ads.WaitIdle();
    video->Show();
    ads.WaitIdle();
    std::vector<VisibleBanner> banners;
    ShownAd shown;
    ads.GetVisibleBanners(banners);  // buffers grow once
    ads.GetShownAd(shown);
    AllocationCounter count(state);
    for (auto _ : state) {
        ads.GetVisibleBanners(banners);
        benchmark::DoNotOptimize(ads.GetShownAd(shown));
        benchmark::DoNotOptimize(banners.data());
    }
}
BENCHMARK(BM_AdFrameQueries);

// A load requested and delivered through the service thread (virtual clock, no latency).
void BM_AdLoadRoundTrip(benchmark::State& state) {
    SimulatedAdService ads;
    ads.UseVirtualClock(true);
    SimulatedAdConfig c;
    c.SetFormat(AdFormat::Interstitial, AdOutcome::Fill(0));
    ads.SetConfig(c);
    std::atomic<long> loaded{0};
    auto ad = ads.CreateInterstitial("unit");
    InterstitialEvents e;
    e.onLoaded = [&] { ++loaded; };
    ad->Subscribe(std::move(e));
    const AdRequest request = AdRequest{}.AddExtra("npa", "0");
    for (auto _ : state) {
        ad->LoadAd(request);
        ads.WaitIdle();
    }
    if (loaded != long(state.iterations())) state.SkipWithError("a load was not delivered");
}
BENCHMARK(BM_AdLoadRoundTrip);

// One design event written and flushed to the analytics file.
void BM_AnalyticsLogEvent(benchmark::State& state) {
    namespace fs = std::filesystem;
    const fs::path file =
        fs::temp_directory_path() / ("tabby-bench-analytics-" + std::to_string(::getpid()) + ".jsonl");
    {
        LocalAnalyticsLog log(file);
        for (auto _ : state) log.LogEvent("Level_Completed_modeone_12");
    }
    fs::remove(file);
}
BENCHMARK(BM_AnalyticsLogEvent);

}  // namespace
}  // namespace tabby

// Preference store costs: changed writes (each one a record appended to the change log), the
// latency of one write with its spread (the background thread storing, syncing and rotating
// meanwhile), unchanged writes (nothing written), reads, and opening.
#include <benchmark/benchmark.h>
#include <stdlib.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <string>
#include <thread>
#include <vector>

#include "engine/core/log.h"
#include "engine/prefs/memory_pref_store.h"
#include "engine/prefs/prefs.h"
#include "engine/prefs/sqlite_pref_store.h"

namespace {

using tabby::SqlitePrefStore;

// A store file in a fresh temp folder, removed afterwards; filled like a played-through game.
class BenchStore {
public:
    BenchStore() {
        std::string pattern = (std::filesystem::temp_directory_path() / "tabby-prefs-bench-XXXXXX").string();
        dir_ = mkdtemp(pattern.data()) ? pattern : ".";
        store_ = std::make_unique<SqlitePrefStore>(dir_ + "/" + SqlitePrefStore::kFileName);
        for (int i = 0; i < 300; ++i) store_->SetInt("unlock_accessory" + std::to_string(i), i);
        store_->SetString("MUD_UNLOCK_TIME_", "638412345678901234");
    }
    ~BenchStore() {
        store_.reset();
        std::error_code ec;
        std::filesystem::remove_all(dir_, ec);
    }
    SqlitePrefStore& operator*() { return *store_; }
    SqlitePrefStore* operator->() { return store_.get(); }
    std::string path() const { return dir_ + "/" + SqlitePrefStore::kFileName; }

private:
    std::string dir_;
    std::unique_ptr<SqlitePrefStore> store_;
};

void BM_SqliteSetChangedInt(benchmark::State& state) {
    BenchStore store;
    const std::string key = "total_coins";
    int value = 0;
    for (auto _ : state) store->SetInt(key, ++value);
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_SqliteSetChangedInt);

void BM_SqliteSetChangedString(benchmark::State& state) {
    BenchStore store;
    const std::string key = "DAILY_BONUS_LAST_TIME_";
    std::string value = "638412345678900000";
    for (auto _ : state) {
        value.back() = char('0' + (value.back() - '0' + 1) % 10);
        store->SetString(key, value);
    }
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_SqliteSetChangedString);

// The spread of single-write latency: p50, p99 and the worst write, in microseconds.
void BM_SqliteWriteLatency(benchmark::State& state) {
    BenchStore store;
    const std::string key = "ispressing";
    std::vector<double> micros;
    micros.reserve(1 << 20);
    int value = 0;
    for (auto _ : state) {
        auto t0 = std::chrono::steady_clock::now();
        store->SetInt(key, ++value);
        auto t1 = std::chrono::steady_clock::now();
        if (micros.size() < micros.capacity())
            micros.push_back(std::chrono::duration<double, std::micro>(t1 - t0).count());
    }
    std::sort(micros.begin(), micros.end());
    auto at = [&](double q) { return micros.empty() ? 0.0 : micros[size_t(q * double(micros.size() - 1))]; };
    state.counters["p50_us"] = at(0.50);
    state.counters["p99_us"] = at(0.99);
    state.counters["p999_us"] = at(0.999);
    state.counters["max_us"] = micros.empty() ? 0.0 : micros.back();
    state.counters["over_1ms"] = double(micros.end() - std::upper_bound(micros.begin(), micros.end(), 1000.0));
}
BENCHMARK(BM_SqliteWriteLatency)->Iterations(20000);

// The same at a game's pace: 100,000 writes, one every half millisecond (a busy game writes far
// less), with the background thread storing them in SQLite, syncing, checkpointing and rotating
// the change log meanwhile. Only the writes are timed.
void BM_SqliteWriteLatencyPaced(benchmark::State& state) {
    BenchStore store;
    const std::string key = "ispressing";
    std::vector<double> micros;
    micros.reserve(size_t(state.max_iterations));
    int value = 0;
    for (auto _ : state) {
        auto t0 = std::chrono::steady_clock::now();
        store->SetInt(key, ++value);
        auto t1 = std::chrono::steady_clock::now();
        micros.push_back(std::chrono::duration<double, std::micro>(t1 - t0).count());
        state.SetIterationTime(std::chrono::duration<double>(t1 - t0).count());
        std::this_thread::sleep_for(std::chrono::microseconds(500));
    }
    std::sort(micros.begin(), micros.end());
    auto at = [&](double q) { return micros.empty() ? 0.0 : micros[size_t(q * double(micros.size() - 1))]; };
    state.counters["p50_us"] = at(0.50);
    state.counters["p99_us"] = at(0.99);
    state.counters["p999_us"] = at(0.999);
    state.counters["max_us"] = micros.empty() ? 0.0 : micros.back();
    state.counters["over_1ms"] = double(micros.end() - std::upper_bound(micros.begin(), micros.end(), 1000.0));
    state.counters["over_2ms"] = double(micros.end() - std::upper_bound(micros.begin(), micros.end(), 2000.0));
}
BENCHMARK(BM_SqliteWriteLatencyPaced)->Iterations(100000)->UseManualTime();

void BM_SqliteSetUnchangedInt(benchmark::State& state) {
    BenchStore store;
    const std::string key = "ispressing";
    store->SetInt(key, 1);
    for (auto _ : state) store->SetInt(key, 1);
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_SqliteSetUnchangedInt);

void BM_SqliteSetUnchangedString(benchmark::State& state) {
    BenchStore store;
    const std::string key = "MUD_UNLOCK_TIME_";
    const std::string value = "638412345678901234";
    for (auto _ : state) store->SetString(key, value);
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_SqliteSetUnchangedString);

void BM_SqliteGetInt(benchmark::State& state) {
    BenchStore store;
    const std::string key = "unlock_accessory150";
    for (auto _ : state) benchmark::DoNotOptimize(store->GetInt(key));
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_SqliteGetInt);

void BM_SqliteGetIntAbsent(benchmark::State& state) {
    BenchStore store;
    const std::string key = "tutorial7";
    for (auto _ : state) benchmark::DoNotOptimize(store->GetInt(key, 0));
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_SqliteGetIntAbsent);

void BM_SqliteGetString(benchmark::State& state) {
    BenchStore store;
    const std::string key = "MUD_UNLOCK_TIME_";
    for (auto _ : state) benchmark::DoNotOptimize(store->GetString(key));
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_SqliteGetString);

// Game code's path: through the facade, with a string literal key as callers write it.
void BM_FacadeGetIntLiteralKey(benchmark::State& state) {
    BenchStore store;
    tabby::ServiceSlot<tabby::PrefStore>::Scope installed(&*store);
    for (auto _ : state) benchmark::DoNotOptimize(tabby::Prefs::GetInt("ispressing"));
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_FacadeGetIntLiteralKey);

void BM_MemorySetChangedInt(benchmark::State& state) {
    tabby::MemoryPrefStore store;
    const std::string key = "total_coins";
    int value = 0;
    for (auto _ : state) store.SetInt(key, ++value);
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_MemorySetChangedInt);

// Start-up: opening (checks included) and loading a store of 300 values.
void BM_SqliteOpen300Keys(benchmark::State& state) {
    BenchStore filled;
    const std::string path = filled.path();
    for (auto _ : state) {
        SqlitePrefStore store(path);
        benchmark::DoNotOptimize(store.GetInt("unlock_accessory1"));
    }
}
BENCHMARK(BM_SqliteOpen300Keys)->Unit(benchmark::kMicrosecond);

// Start-up after the game was killed: opening replays the change log the killed run left (2,000
// changes over 300 keys), stores it in the file (one synced transaction) and deletes it.
void BM_SqliteOpenAfterKill(benchmark::State& state) {
    std::string pattern = (std::filesystem::temp_directory_path() / "tabby-prefs-bench-XXXXXX").string();
    const std::string dir = mkdtemp(pattern.data()) ? pattern : ".";
    const std::string path = dir + "/" + SqlitePrefStore::kFileName;
    int round = 0;
    for (auto _ : state) {
        state.PauseTiming();
        if (pid_t pid = fork(); pid == 0) {
            tabby::SetLogToStderr(false);
            SqlitePrefStore killed(path);
            for (int i = 0; i < 2000; ++i) killed.SetInt("unlock_accessory" + std::to_string(i % 300), i + round);
            _exit(0);  // no close: the log stays, as after a kill
        } else {
            int status = 0;
            waitpid(pid, &status, 0);
        }
        ++round;
        state.ResumeTiming();
        auto store = std::make_unique<SqlitePrefStore>(path);
        benchmark::DoNotOptimize(store->GetInt("unlock_accessory1"));
        state.PauseTiming();
        const bool replayed = store->GetInt("unlock_accessory299") == 1799 + round - 1;  // its last write
        store.reset();
        if (!replayed) {
            state.SkipWithError("the killed run's log was not replayed");
            break;
        }
        state.ResumeTiming();
    }
    std::error_code ec;
    std::filesystem::remove_all(dir, ec);
}
BENCHMARK(BM_SqliteOpenAfterKill)->Unit(benchmark::kMicrosecond)->Iterations(30);

}  // namespace

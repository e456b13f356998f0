// The word scramble's costs with an eight-letter row: a frame of the open minigame (every tile
// glides a step toward its place; allocations per frame counted), and a swap of two tiles by
// their taps with the half second until its check runs (a row that does not spell the word).
#include <benchmark/benchmark.h>

#include "bench/counting_new.h"
#include "engine/core/log.h"
#include "engine/core/service_slot.h"
#include "engine/core/world.h"
#include "engine/prefs/memory_pref_store.h"
#include "engine/prefs/prefs.h"
#include "engine/ui/canvas.h"
#include "engine/ui/rect_transform.h"
#include "game/minigames/scramble/char_object.h"
#include "game/minigames/scramble/word_scramble.h"

namespace tabby::game {
namespace {

constexpr double kFrame = 1.0 / 60.0;

struct Row {
    MemoryPrefStore prefs;
    ServiceSlot<PrefStore>::Scope installed{&prefs};
    World w;
    WordScramble* scramble = nullptr;
    Row() {
        SetLogToStderr(false);
        auto* root = w.CreateObject("Word Scramble");
        root->SetActive(false);
        auto* canvas = w.CreateObject("Canvas", root->transform());
        canvas->AddComponent<Canvas>();
        canvas->AddComponent<RectTransform>();
        auto* row = w.CreateObject("Row", canvas->transform());
        row->AddComponent<RectTransform>();
        auto* tile = w.CreateObject("Tile", canvas->transform());
        tile->SetActive(false);
        auto* t = tile->AddComponent<CharObject>();
        t->rectTransform = Ref<RectTransform>(tile->AddComponent<RectTransform>());
        t->image = Ref<Image>(tile->AddComponent<Image>());
        t->text = Ref<Text>(w.CreateObject("Letter", tile->transform())->AddComponent<Text>());
        scramble = root->AddComponent<WordScramble>();
        scramble->prefab = Ref<CharObject>(t);
        scramble->container = Ref<RectTransform>(row->GetComponent<RectTransform>());
        scramble->words = {{"ELEPHANT", "PHANTELE"}};
        root->SetActive(true);
        w.RunFrames(3);
    }
    CharObject* Tile(int i) const { return scramble->charObjects[size_t(i)].get(); }
};

void BM_OpenScrambleFrame(benchmark::State& state) {
    Row r;
    const long before = bench::AllocationCount();
    for (auto _ : state) r.w.Step(kFrame);
    state.counters["tiles"] = double(r.scramble->charObjects.size());
    state.counters["allocs_per_frame"] = double(bench::AllocationCount() - before) / double(state.iterations());
}
BENCHMARK(BM_OpenScrambleFrame);

void BM_SwapAndCheck(benchmark::State& state) {
    Row r;
    const long before = bench::AllocationCount();
    for (auto _ : state) {
        r.Tile(0)->Select();
        r.Tile(7)->Select();
        for (int f = 0; f < 31; ++f) r.w.Step(kFrame);  // the check, half a second later
    }
    benchmark::DoNotOptimize(r.scramble->currentWord);
    state.counters["allocs_per_swap"] = double(bench::AllocationCount() - before) / double(state.iterations());
}
BENCHMARK(BM_SwapAndCheck);

}  // namespace
}  // namespace tabby::game

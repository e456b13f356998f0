// The word search's costs on an 8 x 10 board: a frame of the open minigame (countdown, squares,
// list; allocations per frame counted), and one finger drag across a five-letter word through
// the input system (press, four moves, release: hub events, ray casts, the word found and its
// looks reset for the next round).
#include <benchmark/benchmark.h>

#include "bench/counting_new.h"
#include "engine/core/asset.h"
#include "engine/core/log.h"
#include "engine/core/world.h"
#include "engine/input/input_system.h"
#include "engine/physics/box_collider.h"
#include "engine/render/camera.h"
#include "engine/render/screen.h"
#include "engine/ui/sprite_renderer.h"
#include "game/minigames/wordsearch/assigning_game_data.h"
#include "game/minigames/wordsearch/count_down_timer.h"
#include "game/minigames/wordsearch/grid_square.h"
#include "game/minigames/wordsearch/word_checker.h"
#include "game/minigames/wordsearch/words_grid.h"

namespace tabby::game {
namespace {

constexpr double kFrame = 1.0 / 60.0;

// The grid, checker and countdown of a word search on an 8 x 10 board whose first row spells
// TABLE; no interface (the list and dialogs cost nothing per frame).
struct Board {
    World w;
    InputSystem* input = w.GetSystem<InputSystem>();
    WordsGrid* grid = nullptr;
    WordChecker* checker = nullptr;
    Board() {
        SetLogToStderr(false);
        Screen::Reset();
        auto* alphabet = Assets::Add<AlphabetData>("bench_letters");
        auto* tile = Assets::Add<Sprite>("bench_tile");
        for (char ch = 'A'; ch <= 'Z'; ++ch) {
            const std::string l(1, ch);
            for (auto* set : {&alphabet->AlphabetNormal, &alphabet->AlphabetWrong, &alphabet->AlphabetHighlighted})
                set->push_back({l, Ref<Sprite>(tile)});
        }
        auto* board = Assets::Add<BoardData>("bench_board");
        board->Columns = 8;
        board->Rows = 10;
        board->timeInSeconds = 1e6f;
        board->CreateNewBoard();
        for (int c = 0; c < 8; ++c)
            for (int r = 0; r < 10; ++r)
                board->Board[size_t(c)].Row[size_t(r)] = std::string(1, char('A' + (c * 7 + r * 3) % 26));
        const char* word = "TABLE";
        for (int c = 0; c < 5; ++c) board->Board[size_t(c)].Row[0] = std::string(1, word[c]);
        board->searchWords = {{"TABLE"}, {"NEVER"}};  // NEVER keeps the board from completing
        auto* game = Assets::Add<GameData>("bench_game");
        game->selectedBoardData = Ref<BoardData>(board);

        auto* root = w.CreateObject("Word Search");
        root->SetActive(false);
        auto* cam = w.CreateObject("Camera", root->transform());
        cam->setTag("MainCamera");
        cam->transform()->setPosition({0, 0, -10});
        cam->AddComponent<Camera>()->orthographic = true;
        auto* templates = w.CreateObject("Templates", root->transform());
        templates->SetActive(false);
        auto* square = w.CreateObject("Square", templates->transform());
        square->AddComponent<SpriteRenderer>()->sprite = Ref<Sprite>(tile);
        square->AddComponent<BoxCollider>()->size = {0.9f, 0.9f, 1};
        square->AddComponent<GridSquare>();
        grid = w.CreateObject("Grid", root->transform())->AddComponent<WordsGrid>();
        grid->gridSquarePrefab = Ref<GameObject>(square);
        grid->alphabetData = Ref<AlphabetData>(alphabet);
        grid->topPosition = 4;
        auto* controller = w.CreateObject("Controller", root->transform());
        controller->AddComponent<AssigningGameData>()->GameDataList = {Ref<GameData>(game)};
        checker = controller->AddComponent<WordChecker>();
        controller->AddComponent<CountDownTimer>();
        root->SetActive(true);
        w.RunFrames(3);
    }
    ~Board() { Assets::Clear(); }
    Vec2 At(int column) const {
        const Vec3 p =
            Camera::main()->WorldToScreenPoint(grid->_squareList[size_t(column * 10)]->transform()->position());
        return {p.x, p.y};
    }
};

void BM_OpenWordSearchFrame(benchmark::State& state) {
    Board b;
    const long before = bench::AllocationCount();
    for (auto _ : state) b.w.Step(kFrame);
    state.counters["allocs_per_frame"] = double(bench::AllocationCount() - before) / double(state.iterations());
}
BENCHMARK(BM_OpenWordSearchFrame);

void BM_DragAcrossAWord(benchmark::State& state) {
    Board b;
    Vec2 cells[5];
    for (int c = 0; c < 5; ++c) cells[c] = b.At(c);
    long found = 0, resetAllocations = 0;
    const long before = bench::AllocationCount();
    for (auto _ : state) {
        b.input->InjectTouch(0, cells[0], TouchPhase::Began);
        b.w.Step(kFrame);
        for (int c = 1; c < 5; ++c) {
            b.input->InjectTouch(0, cells[c], TouchPhase::Moved);
            b.w.Step(kFrame);
        }
        b.input->InjectTouch(0, cells[4], TouchPhase::Ended);
        b.w.Step(kFrame);
        found += b.checker->_completedWords;
        // Forget the find, so every round spells a word not found yet.
        state.PauseTiming();
        const long resetFrom = bench::AllocationCount();
        b.checker->Start();
        for (auto& sq : b.grid->_squareList) sq->GetComponent<GridSquare>()->_correct = false;
        resetAllocations += bench::AllocationCount() - resetFrom;
        state.ResumeTiming();
    }
    benchmark::DoNotOptimize(found);
    state.counters["words_found"] = double(found) / double(state.iterations());
    state.counters["allocs_per_drag"] =
        double(bench::AllocationCount() - before - resetAllocations) / double(state.iterations());
}
BENCHMARK(BM_DragAcrossAWord);

}  // namespace
}  // namespace tabby::game

// A word search built in code for the tests: letter pictures for A to Z (plain sprites, 100
// pixels square), a board given row by row, and the minigame's objects under an inactive root
// that Open() activates as the launcher does: an orthographic camera, the grid, the checker and
// countdown, the word list panel on a canvas, the completed and game-over objects and a coin
// panel. Drags are fingers on the touch screen, through the input system's pointer routing.
#pragma once
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/core/asset.h"
#include "engine/core/clock.h"
#include "engine/core/log.h"
#include "engine/core/service_slot.h"
#include "engine/core/world.h"
#include "engine/input/input_system.h"
#include "engine/physics/box_collider.h"
#include "engine/prefs/memory_pref_store.h"
#include "engine/prefs/prefs.h"
#include "engine/render/camera.h"
#include "engine/render/screen.h"
#include "engine/services/recording_analytics.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/sprite_renderer.h"
#include "engine/ui/text.h"
#include "game/core/pref_keys.h"
#include "game/level/coins_handler.h"
#include "game/minigames/wordsearch/assigning_game_data.h"
#include "game/minigames/wordsearch/count_down_timer.h"
#include "game/minigames/wordsearch/grid_square.h"
#include "game/minigames/wordsearch/searching_word.h"
#include "game/minigames/wordsearch/searching_words_list.h"
#include "game/minigames/wordsearch/word_checker.h"
#include "game/minigames/wordsearch/words_grid.h"

namespace tabby::game::testing {

using Rows = std::vector<std::string>;  // the board row by row, one letter a character
using Words = std::vector<std::string>;

// Fills `b` from rows of single-letter cells (Board is stored column by column).
inline void FillBoard(BoardData& b, const Rows& rows, const Words& words, float seconds = 60) {
    b.Rows = int(rows.size());
    b.Columns = rows.empty() ? 0 : int(rows[0].size());
    b.timeInSeconds = seconds;
    b.CreateNewBoard();
    for (int r = 0; r < b.Rows; ++r)
        for (int c = 0; c < b.Columns; ++c)
            b.Board[size_t(c)].Row[size_t(r)] = std::string(1, rows[size_t(r)][size_t(c)]);
    b.searchWords.clear();
    for (auto& w : words) b.searchWords.push_back({w});
}

class WordSearchTest : public ::testing::Test {
protected:
    WordSearchTest() {
        SetLogToStderr(false);
        Screen::Reset();
        Assets::Clear();
        MakeLetters();
        board = Assets::Add<BoardData>("board");
        game = Assets::Add<GameData>("game");
        game->selectedBoardData = Ref<BoardData>(board);
    }
    ~WordSearchTest() override {
        Time::setTimeScale(1);
        Screen::Reset();
    }

    //---- Building
    // Builds the word search for `rows` and `words` and opens it (first frames run).
    void Open(const Rows& rows, const Words& words, float seconds = 60) {
        FillBoard(*board, rows, words, seconds);
        Build();
        root->SetActive(true);
        w.RunFrames(2);
    }
    void Build() {
        root = w.CreateObject("Word Search");
        root->SetActive(false);
        auto* cam = w.CreateObject("Camera", root->transform());
        cam->setTag("MainCamera");
        cam->transform()->setPosition({0, 0, -10});
        auto* c = cam->AddComponent<Camera>();
        c->orthographic = true;
        c->orthographicSize = 5;

        auto* templates = w.CreateObject("Templates", root->transform());
        templates->SetActive(false);
        squareTemplate = w.CreateObject("Square", templates->transform());
        squareTemplate->AddComponent<SpriteRenderer>()->sprite = Ref<Sprite>(tile);
        // Colliders a little smaller than the squares, so a diagonal ray between centres passes
        // the corners without grazing the neighbours.
        squareTemplate->AddComponent<BoxCollider>()->size = {0.9f, 0.9f, 1};
        squareTemplate->AddComponent<GridSquare>();

        auto* gridObject = w.CreateObject("Grid", root->transform());
        gridObject->transform()->setPosition({0, gridY, 0});
        grid = gridObject->AddComponent<WordsGrid>();
        grid->gridSquarePrefab = Ref<GameObject>(squareTemplate);
        grid->alphabetData = Ref<AlphabetData>(alphabet);
        grid->squareOffset = squareOffset;
        grid->topPosition = topPosition;

        auto* controller = w.CreateObject("Controller", root->transform());
        assigning = controller->AddComponent<AssigningGameData>();
        for (int i = 0; i < gameDataCount; ++i) assigning->GameDataList.push_back(Ref<GameData>(game));
        completed = w.CreateObject("Completed", root->transform());
        completed->SetActive(false);
        gameOver = w.CreateObject("Game Over", root->transform());
        gameOver->SetActive(false);
        checker = controller->AddComponent<WordChecker>();
        checker->completedDialogue = Ref<GameObject>(completed);
        timer = controller->AddComponent<CountDownTimer>();
        timer->GameOver = Ref<GameObject>(gameOver);

        auto* canvas = w.CreateObject("Canvas", root->transform());
        canvas->AddComponent<Canvas>();
        canvas->AddComponent<RectTransform>();
        // Labels and panels are kept off the grid, where they would take its presses.
        auto* timeLabel = w.CreateObject("Time", canvas->transform());
        timeLabel->AddComponent<RectTransform>()->anchoredPosition = {-800, 450};
        timer->timerText = Ref<Text>(timeLabel->AddComponent<Text>());

        auto* panel = w.CreateObject("Words Panel", canvas->transform());
        auto* prt = panel->AddComponent<RectTransform>();
        prt->sizeDelta = panelSize;
        prt->anchoredPosition = {0, -400};
        list = panel->AddComponent<SearchingWordsList>();
        list->offset = 10;
        entryTemplate = w.CreateObject("Word", templates->transform());
        entryTemplate->AddComponent<RectTransform>()->sizeDelta = {300, 60};
        auto* entry = entryTemplate->AddComponent<SearchingWord>();
        auto* label = w.CreateObject("Label", entryTemplate->transform());
        label->AddComponent<RectTransform>();
        entry->displayedText = Ref<Text>(label->AddComponent<Text>());
        auto* cross = w.CreateObject("Cross", entryTemplate->transform());
        cross->AddComponent<RectTransform>();
        entry->crossLine = Ref<Image>(cross->AddComponent<Image>());
        cross->SetActive(false);
        list->searchingWordPrefab = Ref<GameObject>(entryTemplate);

        if (withCoins) {
            auto* coins = w.CreateObject("Coins", canvas->transform());
            coins->AddComponent<RectTransform>()->anchoredPosition = {800, 450};
            w.CreateObject("Value", coins->transform())->AddComponent<Text>();
            coins->AddComponent<coins_handler>();
        }
    }

    //---- Squares
    GridSquare* Square(int index) const {
        auto& list = grid->_squareList;
        return index < int(list.size()) && list[size_t(index)] ? list[size_t(index)]->GetComponent<GridSquare>()
                                                               : nullptr;
    }
    // The square of cell (column, row) on a board without skipped cells.
    int At(int column, int row) const { return column * board->Rows + row; }
    Vec2 ScreenPoint(int index) const {
        const Vec3 p = Camera::main()->WorldToScreenPoint(Square(index)->transform()->position());
        return {p.x, p.y};
    }
    std::string Look(int index) const {
        auto* s = Square(index)->GetComponent<SpriteRenderer>()->sprite.get();
        return s ? s->name() : "";
    }
    SearchingWord* Entry(int i) const { return list->_words[size_t(i)]->GetComponent<SearchingWord>(); }
    bool Crossed(int i) const { return Entry(i)->crossLine->gameObject()->activeSelf(); }

    //---- Pointer: one finger, a frame per event
    void Down(int square) {
        input->InjectTouch(0, ScreenPoint(square), TouchPhase::Began);
        w.RunFrames(1);
    }
    void MoveTo(int square) {
        input->InjectTouch(0, ScreenPoint(square), TouchPhase::Moved);
        w.RunFrames(1);
    }
    void Up(int square) {
        input->InjectTouch(0, ScreenPoint(square), TouchPhase::Ended);
        w.RunFrames(1);
    }
    void Drag(const std::vector<int>& squares) {
        Down(squares.front());
        for (size_t i = 1; i < squares.size(); ++i) MoveTo(squares[i]);
        Up(squares.back());
    }

    //---- Configuration (before Open)
    float gridY = 0;
    float squareOffset = 0;
    float topPosition = 4;
    int gameDataCount = 4;
    bool withCoins = true;
    Vec2 panelSize{1600, 300};

    MemoryPrefStore prefs;
    ServiceSlot<PrefStore>::Scope installedPrefs{&prefs};
    RecordingAnalytics analytics;
    ServiceSlot<AnalyticsService>::Scope installedAnalytics{&analytics};
    LogCapture log;
    World w;  // after the services, so it is torn down while they still exist
    InputSystem* input = w.GetSystem<InputSystem>();
    AlphabetData* alphabet = nullptr;
    Sprite* tile = nullptr;
    BoardData* board = nullptr;
    GameData* game = nullptr;
    GameObject* root = nullptr;
    GameObject* squareTemplate = nullptr;
    GameObject* entryTemplate = nullptr;
    GameObject* completed = nullptr;
    GameObject* gameOver = nullptr;
    WordsGrid* grid = nullptr;
    AssigningGameData* assigning = nullptr;
    WordChecker* checker = nullptr;
    CountDownTimer* timer = nullptr;
    SearchingWordsList* list = nullptr;

private:
    void MakeLetters() {
        alphabet = Assets::Add<AlphabetData>("letters");
        tile = Assets::Add<Sprite>("tile");
        for (char ch = 'A'; ch <= 'Z'; ++ch) {
            const std::string l(1, ch);
            for (auto [set, look] :
                 {std::pair{&alphabet->AlphabetNormal, "normal"}, std::pair{&alphabet->AlphabetWrong, "selected"},
                  std::pair{&alphabet->AlphabetHighlighted, "correct"}}) {
                auto* s = Assets::Add<Sprite>(std::string(look) + "_" + l);
                set->push_back({l, Ref<Sprite>(s)});
            }
        }
    }
};

}  // namespace tabby::game::testing

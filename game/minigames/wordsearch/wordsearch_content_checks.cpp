// Content checks of the word search: boards that can be played (sizes that agree, a letter in
// every cell, words that can be read off the board), letter pictures for every letter a board
// uses, four or more boards for the launcher's rotation, and the references the components
// cannot do without.
#include <set>

#include "engine/content/content_checks.h"
#include "engine/core/game_object.h"
#include "engine/core/world.h"
#include "engine/physics/box_collider.h"
#include "engine/ui/sprite_renderer.h"
#include "game/minigames/wordsearch/assigning_game_data.h"
#include "game/minigames/wordsearch/board_search.h"
#include "game/minigames/wordsearch/grid_square.h"
#include "game/minigames/wordsearch/searching_word.h"
#include "game/minigames/wordsearch/searching_words_list.h"
#include "game/minigames/wordsearch/words_grid.h"

namespace tabby::game {
namespace {

// Builds an indexed path for error texts, e.g. Place("Board", 2) gives "Board[2]". Nested
// positions are joined by the caller, so cell 5 of that column reads "Board[2].Row[5]".
std::string Place(const char* list, size_t i) { return std::string(list) + "[" + std::to_string(i) + "]"; }

// The checks add errors and carry on instead of returning at the first one, so a single run lists
// everything wrong with a board. The static_cast relies on the registered name "BoardData"
// matching the type used here.
const AssetCheckRegistration boardCheck("BoardData", [](const Object& a, ContentCheckContext& ctx) {
    const auto& b = static_cast<const BoardData&>(a);
    if (b.Columns < 1 || b.Rows < 1) ctx.Error("Columns and Rows must be at least 1");
    // The loops below run over the vectors' real sizes, not over Columns and Rows, so a board
    // whose numbers disagree is still walked without reading past its end.
    if (int(b.Board.size()) != b.Columns)
        ctx.Error("Board has " + std::to_string(b.Board.size()) + " columns but Columns is " +
                  std::to_string(b.Columns));
    for (size_t c = 0; c < b.Board.size(); ++c) {
        const auto& col = b.Board[c];
        // Three numbers must agree for each column: Rows, the column's Size and the real cell
        // count. They are compared in two steps so the message tells which one is off: with Rows
        // 10, Size 8 and 8 cells only this error appears; with Rows 8, Size 8 and 7 cells only the
        // next one does.
        if (col.Size != b.Rows)
            ctx.Error(Place("Board", c) + ": Size is " + std::to_string(col.Size) + " but Rows is " +
                      std::to_string(b.Rows));
        if (int(col.Row.size()) != col.Size)
            ctx.Error(Place("Board", c) + ": Row has " + std::to_string(col.Row.size()) + " cells but Size is " +
                      std::to_string(col.Size));
        for (size_t r = 0; r < col.Row.size(); ++r)
            if (col.Row[r].empty() || col.Row[r] == " ")
                ctx.Error(Place("Board", c) + "." + Place("Row", r) + " holds no letter");
    }
    if (b.timeInSeconds <= 0) ctx.Error("timeInSeconds must be above 0 (the countdown would end at once)");
    if (b.searchWords.empty()) ctx.Error("searchWords is empty: the board could never be completed");
    for (size_t i = 0; i < b.searchWords.size(); ++i) {
        const std::string& w = b.searchWords[i].word;
        // A word the plain search finds is fine. For the others a second search with 1 as its last
        // argument separates two causes, a word that fits one square only and a word that is not
        // on the board, so the designer gets the message that applies.
        if (FindWord(b, w)) continue;
        if (FindWord(b, w, nullptr, 1))
            ctx.Error(Place("searchWords", i) + " '" + w + "' fills a single square, which a drag never finds");
        else
            ctx.Error(Place("searchWords", i) + " '" + w +
                      "' cannot be read off the board in any of the eight directions");
    }
});

const AssetCheckRegistration gameDataCheck("GameData", [](const Object& a, ContentCheckContext& ctx) {
    if (!static_cast<const GameData&>(a).selectedBoardData) ctx.Error("selectedBoardData is empty");
});

const AssetCheckRegistration alphabetCheck("AlphabetData", [](const Object& a, ContentCheckContext& ctx) {
    const auto& alphabet = static_cast<const AlphabetData&>(a);
    // Shared by the three picture sets; `set` only names the list in the messages. Letter and
    // image are tested independently, so an entry lacking both gives two errors.
    auto check = [&](const char* set, const std::vector<AlphabetData::LetterData>& list) {
        for (size_t i = 0; i < list.size(); ++i) {
            if (list[i].letter.empty()) ctx.Error(Place(set, i) + " has no letter");
            if (!list[i].image) ctx.Error(Place(set, i) + " '" + list[i].letter + "' has no image");
        }
    };
    check("AlphabetNormal", alphabet.AlphabetNormal);
    check("AlphabetHighlighted", alphabet.AlphabetHighlighted);
    check("AlphabetWrong", alphabet.AlphabetWrong);
});

const ContentCheckRegistration assigningCheck("AssigningGameData", [](const Component& c, ContentCheckContext& ctx) {
    const auto& list = static_cast<const AssigningGameData&>(c).GameDataList;
    // The minimum of 4 comes from the launcher's indices 0 to 3. It has to change together with
    // that cycle; a longer list passes.
    if (list.size() < 4)
        ctx.Error("GameDataList has " + std::to_string(list.size()) +
                  " boards but the launcher cycles \"WordsMatch\" through 0 to 3, so it needs 4");
    for (size_t i = 0; i < list.size(); ++i)
        if (!list[i]) ctx.Error(Place("GameDataList", i) + " is empty");
});

// Every letter the boards of the grid's word search use needs its three pictures.
void CheckLetters(const WordsGrid& grid, ContentCheckContext& ctx) {
    World* w = grid.gameObject()->world();
    // Without a world there are no boards to look up, and without an alphabet nothing to compare
    // them with. The empty alphabetData is left to the RequireRefs call in gridCheck.
    if (!w || !grid.alphabetData) return;
    const AlphabetData& alphabet = *grid.alphabetData;
    // Remembers each board and cell text already examined, so a letter is looked up once per
    // board. If "E" stands in five cells and lacks a picture, one error names the first of them;
    // another board using "E" gets its own.
    std::set<std::pair<const BoardData*, std::string>> reported;
    for (auto* assigning : w->FindObjectsOfType<AssigningGameData>(true))
        for (const auto& data : assigning->GameDataList) {
            // Empty list entries and data without a selected board are passed over here, because
            // assigningCheck and gameDataCheck report them.
            const BoardData* b = data ? data->selectedBoardData.get() : nullptr;
            if (!b) continue;
            for (size_t col = 0; col < b->Board.size(); ++col)
                for (size_t r = 0; r < b->Board[col].Row.size(); ++r) {
                    const std::string& cell = b->Board[col].Row[r];
                    // The order of the tests matters: blank cells are skipped before the insert,
                    // so they never enter the set. They are boardCheck's concern.
                    if (cell.empty() || cell == " " || !reported.insert({b, cell}).second) continue;
                    std::string missing;
                    for (auto [set, list] : {std::pair{"AlphabetNormal", &alphabet.AlphabetNormal},
                                             std::pair{"AlphabetHighlighted", &alphabet.AlphabetHighlighted},
                                             std::pair{"AlphabetWrong", &alphabet.AlphabetWrong}}) {
                        // An entry without an image counts as missing just like an absent entry.
                        // The names are collected with commas, so a letter lacking two pictures
                        // gives one error ending in, for example, "AlphabetNormal, AlphabetWrong".
                        const auto* d = AlphabetData::Find(*list, cell);
                        if (!d || !d->image) missing += std::string(missing.empty() ? "" : ", ") + set;
                    }
                    if (!missing.empty())
                        ctx.Error("board '" + b->name() + "' " + Place("Board", col) + "." + Place("Row", r) + " '" +
                                  cell + "' has no picture in " + missing + " of '" + alphabet.name() + "'");
                }
        }
}

const ContentCheckRegistration gridCheck("WordsGrid", [](const Component& c, ContentCheckContext& ctx) {
    ctx.RequireRefs({"gridSquarePrefab", "alphabetData"});
    const auto& grid = static_cast<const WordsGrid&>(c);
    // The template's parts can be examined only when one is set; an empty reference is covered by
    // RequireRefs above.
    if (GameObject* t = grid.gridSquarePrefab.get()) {
        auto* r = t->GetComponent<SpriteRenderer>();
        // WordsGrid takes the size of a square from this sprite and gets zero without one, so the
        // fit to the screen would have nothing to work with.
        if (!r || !r->sprite)
            ctx.Error("the square template needs a SpriteRenderer with its sprite (its size fits the grid)");
        if (!t->GetComponent<GridSquare>()) ctx.Error("the square template needs a GridSquare");
        if (!t->GetComponent<Collider>()) ctx.Error("the square template needs a collider (pointer events, ray hits)");
        // Touching colliders let a diagonal ray graze the neighbours of the squares on it.
        auto* box = t->GetComponent<BoxCollider>();
        // The sizes matter only when the squares are placed without a gap. A template with another
        // kind of collider passes, since only a box has the size compared here.
        if (box && r && r->sprite && grid.squareOffset <= 0) {
            const Vec2 tileSize = r->sprite->worldSize();
            // Reaching the sprite's size on one axis is enough to fail: for a 1 x 1 tile a box of
            // 1 x 0.8 is reported, while 0.9 x 0.9 passes and leaves a gap of 0.1 between
            // neighbouring boxes.
            if (box->size.x >= tileSize.x || box->size.y >= tileSize.y)
                ctx.Error(
                    "the square template's box collider must be smaller than its sprite when squareOffset is 0 "
                    "(touching squares let a diagonal selection take in their neighbours)");
        }
    }
    if (grid.topPosition <= 0) ctx.Error("topPosition must be above 0");
    CheckLetters(grid, ctx);
});

const ContentCheckRegistration checkerCheck("WordChecker", [](const Component&, ContentCheckContext& ctx) {
    ctx.RequireRefs({"completedDialogue"});
});

const ContentCheckRegistration timerCheck("CountDownTimer", [](const Component&, ContentCheckContext& ctx) {
    ctx.RequireRefs({"timerText", "GameOver"});
});

const ContentCheckRegistration listCheck("SearchingWordsList", [](const Component& c, ContentCheckContext& ctx) {
    ctx.RequireRefs({"searchingWordPrefab"});
    const auto& list = static_cast<const SearchingWordsList&>(c);
    if (list.maxColumns < 1 || list.maxRows < 1) ctx.Error("maxColumns and maxRows must be at least 1");
    // The component is looked up only on a template that is set, so an empty reference gives the
    // RequireRefs error alone and not a second, misleading one.
    if (GameObject* t = list.searchingWordPrefab.get(); t && !t->GetComponent<SearchingWord>())
        ctx.Error("the entry template needs a SearchingWord");
});

const ContentCheckRegistration wordCheck("SearchingWord", [](const Component&, ContentCheckContext& ctx) {
    ctx.RequireRefs({"displayedText", "crossLine"});
});

}  // namespace
}  // namespace tabby::game

// The board maker: boards on which every word can be read once, the same for the same seed,
// written as an asset file the content pack loads and its checks accept; bad words refused.
#include "game/minigames/wordsearch/board_maker.h"

#include <set>

#include "engine/content/content_pack.h"
#include "game/minigames/wordsearch/board_search.h"
#include "wordsearch_fixture.h"

namespace tabby::game::testing {
namespace {

// Makes boards from a fixed set of eight words and reads them back with FindWord, apart from the
// maker's own bookkeeping. Spec() varies only the seed, so any difference between two of its
// boards comes from the random choices. The refusal cases build their own specs and match part of
// the error text. The last test sends a board through its file text and the content pack, then
// compares the loaded letters with the original.
BoardSpec Spec(uint32_t seed) {
    BoardSpec s;
    s.columns = 8;
    s.rows = 10;
    s.seed = seed;
    s.timeInSeconds = 150;
    s.words = {"CAT", "SOFA", "LAMP", "BED", "TABLE", "CHAIR", "RUG", "DOOR"};
    return s;
}

// Joins the cells column by column, so two boards of the same size can be compared as one string.
std::string Letters(const BoardData& b) {
    std::string all;
    for (auto& col : b.Board)
        for (auto& cell : col.Row) all += cell;
    return all;
}

TEST(BoardMaker, EveryWordCanBeReadAndTheDirectionsAreSpread) {
    // Several seeds are tried so that the result does not hang on one lucky layout.
    for (uint32_t seed : {1u, 2u, 3u, 4u, 5u}) {
        BoardData b;
        std::string error;
        ASSERT_TRUE(MakeBoard(Spec(seed), b, error)) << error;
        EXPECT_EQ(b.Columns, 8);
        EXPECT_EQ(b.Rows, 10);
        EXPECT_EQ(b.timeInSeconds, 150);
        ASSERT_EQ(b.searchWords.size(), 8u);
        // Holds the distinct steps (dx, dy) from one letter to the next. Eight words must use at
        // least five of the eight directions, so a maker that only wrote across and down would
        // fail.
        std::set<std::pair<int, int>> directions;
        for (auto& w : b.searchWords) {
            WordPlacement p;
            ASSERT_TRUE(FindWord(b, w.word, &p)) << w.word << " seed " << seed;
            EXPECT_EQ(p.cells, int(w.word.size()));
            directions.insert({p.dx, p.dy});
        }
        EXPECT_GE(directions.size(), 5u) << "seed " << seed;
        // Covers the filler squares as well: a cell left as a space would fail here.
        for (char ch : Letters(b)) EXPECT_TRUE(ch >= 'A' && ch <= 'Z');
    }
}

TEST(BoardMaker, TheSameSeedGivesTheSameBoard) {
    BoardData a, b, c;
    std::string error;
    ASSERT_TRUE(MakeBoard(Spec(7), a, error));
    ASSERT_TRUE(MakeBoard(Spec(7), b, error));
    ASSERT_TRUE(MakeBoard(Spec(8), c, error));
    EXPECT_EQ(Letters(a), Letters(b));
    EXPECT_NE(Letters(a), Letters(c));
}

TEST(BoardMaker, RefusesWordsItCannotPlaceOnce) {
    struct Case {
        Words words;
        int columns, rows;
        const char* error;
    };
    // TAC read backwards is CAT, which lies inside CATS, so it could be found in two places. The
    // six five-letter words use all 26 letters between them, and even with shared squares they
    // cannot fit into the 25 cells of a 5 by 5 grid.
    for (const Case& c : {Case{{"CAT", "A"}, 8, 8, "'A' is too short"}, Case{{"cat"}, 8, 8, "outside A to Z"},
                          Case{{"ELEPHANTS"}, 5, 5, "longer than the grid"}, Case{{}, 5, 5, "at least one word"},
                          Case{{"CAT", "CATS"}, 8, 8, "'CAT' is part of 'CATS'"},
                          Case{{"TAC", "CATS"}, 8, 8, "'TAC' is part of 'CATS'"},
                          Case{{"ABCDE", "FGHIJ", "KLMNO", "PQRST", "UVWXY", "ZABCD"}, 5, 5, "do not fit"},
                          Case{{"AB"}, 1, 40, "2 to 30 columns"}}) {
        BoardSpec s;
        s.columns = c.columns;
        s.rows = c.rows;
        s.words = c.words;
        BoardData b;
        std::string error;
        EXPECT_FALSE(MakeBoard(s, b, error)) << c.error;
        EXPECT_NE(error.find(c.error), std::string::npos) << error;
    }
}

TEST(BoardMaker, TheFileLoadsIntoThePackAndPassesItsChecks) {
    // Assets is a global store, so it is emptied before the load and again at the end; leftovers
    // could otherwise satisfy the lookups below or reach other tests.
    Assets::Clear();
    BoardData b;
    std::string error;
    ASSERT_TRUE(MakeBoard(Spec(3), b, error));
    const std::string text = BoardFileText(b, "board_x", "Home");
    ContentPack pack;
    ContentReport report;
    ASSERT_TRUE(pack.OpenInMemory(
        {{"scenes.json", R"({"scenes": {}, "assets": ["boards/board_x.json"]})"}, {"boards/board_x.json", text}},
        report));
    pack.Check(report);
    // Asks for a report with no errors, so the maker's output has to meet the same rules as boards
    // written by hand.
    EXPECT_TRUE(report.ok()) << report.ToString();
    auto* loaded = Assets::Find<BoardData>("board_x");
    ASSERT_NE(loaded, nullptr);
    EXPECT_EQ(Letters(*loaded), Letters(b));
    EXPECT_EQ(loaded->searchWords.size(), 8u);
    auto* g = Assets::Find<GameData>("board_x_game");
    ASSERT_NE(g, nullptr);
    // The game entry must point at the very board object that was loaded, not merely at one with
    // equal letters.
    EXPECT_EQ(g->selectedBoardData.get(), loaded);
    EXPECT_EQ(g->selectedCategoryName, "Home");
    Assets::Clear();
}

}  // namespace
}  // namespace tabby::game::testing

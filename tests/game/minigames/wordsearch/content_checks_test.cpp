// The word search's content checks: broken boards, letters without pictures, too few boards
// and incomplete templates, each reported with its file and place.
#include "engine/content/content_pack.h"
#include "wordsearch_fixture.h"

namespace tabby::game::testing {
namespace {

// Feeds the content pack a small word search with deliberate mistakes and looks for the line each
// one should raise. The letters, boards and scene are shared constants, while each test passes its
// own square and entry templates to Check(), which loads everything and returns the report. The
// scene names its templates by file, so the names given to OpenInMemory must match those in the
// scene text. In the letter sets, only D in AlphabetWrong lacks its image.
const char* kLetters = R"({"assets": [
  {"type": "Texture", "name": "t", "fields": {"width": 100, "height": 100}},
  {"type": "Sprite", "name": "tile", "fields": {"texture": "t"}},
  {"type": "AlphabetData", "name": "letters", "fields": {
    "AlphabetNormal":      [{"letter": "A", "image": "tile"}, {"letter": "B", "image": "tile"}, {"letter": "C", "image": "tile"}, {"letter": "D", "image": "tile"}],
    "AlphabetHighlighted": [{"letter": "A", "image": "tile"}, {"letter": "B", "image": "tile"}, {"letter": "C", "image": "tile"}, {"letter": "D", "image": "tile"}],
    "AlphabetWrong":       [{"letter": "A", "image": "tile"}, {"letter": "B", "image": "tile"}, {"letter": "C", "image": "tile"}, {"letter": "D"}]}}
]})";

// Board is a list of columns, so Board[1].Row[0] is the top of the second column. On "good", AB
// reads down the first column and BC runs diagonally from its lower square to the top of the
// second. On "bad", AB reads across the top row, so its other two words are the faulty ones.
const char* kBoards = R"({"assets": [
  {"type": "BoardData", "name": "good", "fields": {"timeInSeconds": 30, "Columns": 2, "Rows": 2,
    "Board": [{"Size": 2, "Row": ["A", "B"]}, {"Size": 2, "Row": ["C", "A"]}], "searchWords": [{"word": "AB"}, {"word": "BC"}]}},
  {"type": "BoardData", "name": "bad", "fields": {"timeInSeconds": 0, "Columns": 3, "Rows": 2,
    "Board": [{"Size": 2, "Row": ["A", " "]}, {"Size": 1, "Row": ["B"]}],
    "searchWords": [{"word": "AZ"}, {"word": "A"}, {"word": "AB"}]}},
  {"type": "BoardData", "name": "wordless", "fields": {"timeInSeconds": 30, "Columns": 1, "Rows": 2,
    "Board": [{"Size": 2, "Row": ["D", "q"]}]}},
  {"type": "GameData", "name": "good_game", "fields": {"selectedBoardData": "good"}},
  {"type": "GameData", "name": "bad_game", "fields": {"selectedBoardData": "bad"}},
  {"type": "GameData", "name": "wordless_game", "fields": {"selectedBoardData": "wordless"}},
  {"type": "GameData", "name": "no_board"}
]})";

// Lists three of the four games; "no_board" is left out, yet it is still reported, as assets are
// checked whether or not a scene uses them. The checker and the timer have no fields set, so their
// required references are empty.
const char* kScene = R"({"objects": [
  {"name": "Word Search", "components": [
    {"type": "AssigningGameData", "fields": {"GameDataList": ["good_game", "bad_game", "wordless_game"]}},
    {"type": "WordsGrid", "fields": {"gridSquarePrefab": {"prefab": "square.json"}, "alphabetData": "letters", "topPosition": 3}},
    {"type": "WordChecker"},
    {"type": "CountDownTimer"},
    {"type": "SearchingWordsList", "fields": {"searchingWordPrefab": {"prefab": "entry.json"}, "maxRows": 0}}
  ]}
]})";

// Empties the global asset store around each test, so that boards and letters from one load cannot
// be found by the next.
class WordSearchContent : public ::testing::Test {
protected:
    void SetUp() override { Assets::Clear(); }
    void TearDown() override { Assets::Clear(); }
    ContentReport Check(const std::string& square, const std::string& entry) {
        ContentPack pack;
        ContentReport report;
        // EXPECT_TRUE is used because googletest's ASSERT macros return without a value and cannot
        // be used in a function that returns one.
        EXPECT_TRUE(pack.OpenInMemory(
            {{"scenes.json", R"({"scenes": {"0": "ws.json"}, "assets": ["letters.json", "boards.json"]})"},
             {"letters.json", kLetters},
             {"boards.json", kBoards},
             {"ws.json", kScene},
             {"square.json", square},
             {"entry.json", entry}},
            report));
        pack.Check(report);
        return report;
    }
};

TEST_F(WordSearchContent, BrokenBoardsAreReportedWithTheirFileAndPlace) {
    // Both templates have the components they need, so the errors come from the boards, letters
    // and scene. The one exception is the entry's displayedText, which is left unset.
    const ContentReport r = Check(
        R"({"objects": [{"name": "Square", "components": [
        {"type": "SpriteRenderer", "fields": {"sprite": "tile"}}, {"type": "BoxCollider", "fields": {"size": [0.9, 0.9, 1]}},
        {"type": "GridSquare"}]}]})",
        R"({"objects": [{"name": "Word", "components": [{"type": "RectTransform"}, {"type": "SearchingWord"}]}]})");
    // Board problems are named by board file and field, while missing pictures are reported at the
    // WordsGrid in the scene, where a board and an alphabet come together. D lacks a picture in
    // one set and q in all three, so their lines list different sets.
    for (const char* expected :
         {"boards.json: bad (BoardData): Board has 2 columns but Columns is 3",
          "boards.json: bad (BoardData): Board[1]: Size is 1 but Rows is 2",
          "boards.json: bad (BoardData): Board[0].Row[1] holds no letter",
          "boards.json: bad (BoardData): timeInSeconds must be above 0",
          "boards.json: bad (BoardData): searchWords[0] 'AZ' cannot be read off the board in any of the eight "
          "directions",
          "boards.json: bad (BoardData): searchWords[1] 'A' fills a single square, which a drag never finds",
          "boards.json: wordless (BoardData): searchWords is empty",
          "boards.json: no_board (GameData): selectedBoardData is empty",
          "letters.json: letters (AlphabetData): AlphabetWrong[3] 'D' has no image",
          "ws.json: Word Search AssigningGameData: GameDataList has 3 boards but the launcher cycles",
          "ws.json: Word Search WordsGrid: board 'wordless' Board[0].Row[0] 'D' has no picture in AlphabetWrong of "
          "'letters'",
          "board 'wordless' Board[0].Row[1] 'q' has no picture in AlphabetNormal, AlphabetHighlighted, AlphabetWrong",
          "ws.json: Word Search WordChecker: required reference completedDialogue is empty",
          "ws.json: Word Search CountDownTimer: required reference timerText is empty",
          "ws.json: Word Search SearchingWordsList: maxColumns and maxRows must be at least 1",
          "entry.json: Word SearchingWord: required reference displayedText is empty"})
        EXPECT_TRUE(r.Contains(expected)) << expected << "\n" << r.ToString();
    // The good board and the words that can be found raise nothing.
    EXPECT_FALSE(r.Contains("good (BoardData)")) << r.ToString();
    // AB is a search word on both "good" and "bad" and can be read on each, so its name must not
    // appear at all.
    EXPECT_FALSE(r.Contains("'AB'"));
    // The collider of 0.9 by 0.9 is accepted as smaller than the sprite.
    EXPECT_FALSE(r.Contains("square template"));
}

TEST_F(WordSearchContent, TheSquareTemplateNeedsItsSpriteSquareAndASmallerCollider) {
    // The renderer has no sprite and GridSquare is missing, and both must be reported from a
    // single run: the first problem must not hide the second.
    const ContentReport r = Check(R"({"objects": [{"name": "Square", "components": [
        {"type": "SpriteRenderer"}, {"type": "BoxCollider"}]}]})",
                                  R"({"objects": [{"name": "Word", "components": [{"type": "RectTransform"}]}]})");
    EXPECT_TRUE(r.Contains("needs a SpriteRenderer with its sprite")) << r.ToString();
    EXPECT_TRUE(r.Contains("the square template needs a GridSquare"));
    EXPECT_TRUE(r.Contains("the entry template needs a SearchingWord"));
    // The square is now complete except that its collider keeps its default size, which leaves the
    // size rule as the one under test. It needs a run of its own, since without a sprite there is
    // nothing to measure the collider against.
    const ContentReport big = Check(R"({"objects": [{"name": "Square", "components": [
        {"type": "SpriteRenderer", "fields": {"sprite": "tile"}}, {"type": "BoxCollider"}, {"type": "GridSquare"}]}]})",
                                    R"({"objects": [{"name": "Word", "components": [{"type": "RectTransform"}]}]})");
    EXPECT_TRUE(big.Contains("box collider must be smaller than its sprite")) << big.ToString();
}

}  // namespace
}  // namespace tabby::game::testing

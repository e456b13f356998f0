// Board data authoring and the choice of the board to play.
#include "wordsearch_fixture.h"

namespace tabby::game::testing {
namespace {

TEST(BoardData, AuthoringMakesAndClearsColumnsOfSpaces) {
    BoardData b;
    b.Columns = 3;
    b.Rows = 4;
    b.CreateNewBoard();
    ASSERT_EQ(b.Board.size(), 3u);
    for (auto& col : b.Board) {
        EXPECT_EQ(col.Size, 4);
        EXPECT_EQ(col.Row, std::vector<std::string>(4, " "));
    }
    b.Board[1].Row[2] = "Q";
    b.ClearWithEmptyString();
    EXPECT_EQ(b.Board[1].Row[2], " ");
    // Nothing to clear: a row of size 0, a board of no columns, a row shorter than it claims.
    BoardData::BoardRow empty(0);
    empty.ClearRow();
    EXPECT_TRUE(empty.Row.empty());
    BoardData none;
    none.Board.emplace_back(2);
    none.Board[0].Row[0] = "A";
    none.ClearWithEmptyString();
    EXPECT_EQ(none.Board[0].Row[0], "A");
    BoardData::BoardRow shortRow;
    shortRow.Size = 5;
    shortRow.Row = {"A"};
    shortRow.ClearRow();
    EXPECT_EQ(shortRow.Row, std::vector<std::string>{" "});
}

class ActiveBoard : public WordSearchTest {};

TEST_F(ActiveBoard, WordsMatchPicksTheEntryAndAnIndexOutsidePlaysBoardZeroWithOneErrorLine) {
    auto* other = Assets::Add<GameData>("other");
    Build();
    assigning->GameDataList[2] = Ref<GameData>(other);
    root->SetActive(true);
    prefs.SetInt(PrefKeys::WordsMatch, 2);
    EXPECT_EQ(AssigningGameData::ActiveGameData(), other);
    prefs.SetInt(PrefKeys::WordsMatch, 4);
    EXPECT_EQ(AssigningGameData::ActiveGameData(), game);
    EXPECT_EQ(AssigningGameData::ActiveBoard(), board);
    prefs.SetInt(PrefKeys::WordsMatch, -1);
    EXPECT_EQ(AssigningGameData::ActiveGameData(), game);
    EXPECT_EQ(log.count("\"WordsMatch\" 4 is outside the GameDataList of 'Controller' (4 entries); board 0 is played"),
              1);
    EXPECT_EQ(log.count("\"WordsMatch\""), 1);  // reported once
    // Nothing to play: no entries, or no word search at all.
    assigning->GameDataList.clear();
    EXPECT_EQ(AssigningGameData::ActiveGameData(), nullptr);
    w.DestroyImmediate(root);
    EXPECT_EQ(AssigningGameData::ActiveBoard(), nullptr);
}

TEST_F(ActiveBoard, AnOutOfRangeIndexStillBuildsAndPlaysBoardZero) {
    prefs.SetInt(PrefKeys::WordsMatch, 9);
    Open({"CATX"}, {"CAT"});
    EXPECT_EQ(grid->_squareList.size(), 4u);
    EXPECT_EQ(list->_words.size(), 1u);
    Drag({At(0, 0), At(1, 0), At(2, 0)});
    EXPECT_EQ(checker->_completedWords, 1);
}

}  // namespace
}  // namespace tabby::game::testing

// The letter grid: squares made column by column, placed in rows and columns, scaled to fit,
// cells without letter pictures left out.
#include "wordsearch_fixture.h"

namespace tabby::game::testing {
namespace {

class Grid : public WordSearchTest {};

TEST_F(Grid, SquaresAreMadeColumnByColumnAndPlacedRowByRowFromTheTopLeft) {
    squareOffset = 10;
    gridY = 2;
    Open({"ABC", "DEF", "GHI", "JKL"}, {"ABC"});  // 3 columns, 4 rows
    ASSERT_EQ(grid->_squareList.size(), 12u);
    // Cell (column 1, row 2) is the seventh square made: index 6, letter H.
    GridSquare* s = Square(6);
    EXPECT_EQ(s->_index, 6);
    EXPECT_EQ(s->_normalLetterData.letter, "H");
    const float sx = grid->_squareList[0]->transform()->localScale().x;
    const float step = (100 * sx + 10) * 0.01f;
    // The start leaves the gap out and is centred on the grid object's height.
    const Vec3 start(-(100 * sx * 2 * 0.5f * 0.01f), 2 + 100 * sx * 3 * 0.5f * 0.01f, 0);
    const Vec3 p = s->transform()->position();
    EXPECT_NEAR(p.x, start.x + step, 1e-4);
    EXPECT_NEAR(p.y, start.y - 2 * step, 1e-4);
    EXPECT_EQ(p.z, 0);
    EXPECT_EQ(Look(6), "normal_H");
    EXPECT_EQ(s->transform()->parent(), grid->transform());
}

TEST_F(Grid, AGridTooTallOrTooWideShrinksInStepsOfOneHundredthUntilItFits) {
    struct Case {
        int w, h;   // screen
        float top;  // topPosition
        bool widthBinds;
    };
    for (const Case c : {Case{1920, 1080, 2.0f, false}, Case{600, 1200, 10.0f, true}}) {
        SCOPED_TRACE(std::to_string(c.w) + "x" + std::to_string(c.h));
        Screen::SetResolution(c.w, c.h, false);
        WordsGrid g;
        g.currentGameData = Ref<GameData>(game);
        g.gridSquarePrefab = Ref<GameObject>(w.CreateObject("t"));
        g.gridSquarePrefab->AddComponent<SpriteRenderer>()->sprite = Ref<Sprite>(tile);
        g.topPosition = c.top;
        FillBoard(*board, Rows(8, "ABCDEFGH"), {"AB"});
        const Vec3 s = g.GetSquareScale({1.5f, 1.5f, 0.1f});
        EXPECT_EQ(s.z, 0.1f);
        EXPECT_NEAR(s.x, s.y, 1e-4);
        EXPECT_FALSE(g.ShouldScaleDown(s));
        EXPECT_TRUE(g.ShouldScaleDown(s + Vec3(0.01f, 0.01f, 0)));
        const float halfW = s.x * 100 * 8 * 0.5f * 0.01f, halfH = s.y * 100 * 8 * 0.5f * 0.01f;
        // The width limit is what the main camera shows (no main camera here: size 5).
        const float visibleHalfW = 5.f * float(c.w) / float(c.h);
        if (c.widthBinds)
            EXPECT_NEAR(halfW, visibleHalfW, 0.05f);
        else
            EXPECT_NEAR(halfH, c.top, 0.05f);
        EXPECT_LE(halfW, visibleHalfW);
    }
    // However small the room, the scale stops at 0.01.
    WordsGrid g;
    g.currentGameData = Ref<GameData>(game);
    g.gridSquarePrefab = Ref<GameObject>(w.CreateObject("t2"));
    g.gridSquarePrefab->AddComponent<SpriteRenderer>()->sprite = Ref<Sprite>(tile);
    g.topPosition = 0.001f;
    EXPECT_EQ(g.GetSquareScale({1.5f, 1.5f, 0.1f}), Vec3(0.01f, 0.01f, 0.1f));
}

TEST_F(Grid, CellsWithoutLetterPicturesAreReportedAndLeftOutAndLaterSquaresMoveUp) {
    // 'b' (lower case) has no entry; '#' has one whose picture is missing.
    alphabet->AlphabetNormal.push_back({"#", Ref<Sprite>()});
    alphabet->AlphabetHighlighted.push_back({"#", Ref<Sprite>()});
    Open({"Ab", "C#", "DE"}, {"AC"});
    EXPECT_TRUE(log.contains(LogLevel::Error,
                             "All fields in your array should have some letters. Press Fill up with random button in "
                             "your board data to add random letter. Letter: b"));
    EXPECT_TRUE(log.contains("Letter: #"));
    // A, C, D fill column 0; of column 1 only E is made, and since placement counts squares,
    // not cells, it takes the top slot (where b would be).
    ASSERT_EQ(grid->_squareList.size(), 4u);
    EXPECT_EQ(Square(3)->_normalLetterData.letter, "E");
    EXPECT_EQ(Square(3)->_index, 3);
    EXPECT_GT(Square(3)->transform()->position().x, Square(0)->transform()->position().x);
    EXPECT_NEAR(Square(3)->transform()->position().y, Square(0)->transform()->position().y, 1e-5);
}

TEST_F(Grid, NothingIsMadeWithoutBoardOrWhenEveryCellFails) {
    Open({"ab", "cd"}, {"ab"});
    EXPECT_TRUE(grid->_squareList.empty());
    WordsGrid g;
    g.SpawnGridSquares();  // no game data
    g.SetSquaresPosition();
    EXPECT_TRUE(g._squareList.empty());
}

TEST_F(Grid, BoardsWhoseSizesDisagreeBuildWhatTheyHoldAndPlayOn) {
    // Columns says 3 but Board holds 2 columns; the second column has one cell of the 2 rows;
    // one word cannot be read off the board at all.
    FillBoard(*board, {"CA", "TX"}, {"CT", "ZZZ"});
    board->Columns = 3;
    board->Board[1].Row.resize(1);
    Build();
    root->SetActive(true);
    w.RunFrames(2);
    ASSERT_EQ(grid->_squareList.size(), 3u);  // C, T, A
    EXPECT_EQ(list->_words.size(), 2u);
    Drag({0, 1});  // C then T, down the first column
    EXPECT_EQ(checker->_completedWords, 1);
    // ZZZ can never be found: the board does not complete, the countdown still runs out.
    w.RunSeconds(61);
    EXPECT_FALSE(completed->activeSelf());
    EXPECT_TRUE(gameOver->activeSelf());
}

}  // namespace
}  // namespace tabby::game::testing

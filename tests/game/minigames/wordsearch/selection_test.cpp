// Selecting squares: the first two squares fix a direction, later squares must lie on it, a
// selection that spells a word not found yet is found once, pays and is crossed out, and the
// last word ends the minigame.
#include "engine/physics/physics_world.h"
#include "game/minigames/wordsearch/game_events.h"
#include "wordsearch_fixture.h"

namespace tabby::game::testing {
namespace {

class Selection : public WordSearchTest {
protected:
    // 5 x 5:   C A T S X
    //          A X X X X
    //          R O D X E
    //          X X X O X
    //          X X I X G
    void OpenBoard(const Words& words) { Open({"CATSX", "AXXXX", "RODXE", "XXXOX", "XXIXG"}, words); }
    int found = 0;
    std::string lastWord;
    std::vector<int> lastSquares;
    uint64_t sub = GameEvents::OnCorrectWord.Subscribe([this](const std::string& word, const std::vector<int>& sq) {
        ++found;
        lastWord = word;
        lastSquares = sq;
    });
    ~Selection() override { GameEvents::OnCorrectWord.Unsubscribe(sub); }
};

TEST_F(Selection, TheDirectionOfTheSecondSquareTakesTheNearestOfEightRays) {
    OpenBoard({"CAT"});
    const Vec2 o(1, 1);
    checker->SquareSelected("C", Vec3(o, 0), 0);  // builds the eight rays from the first square
    struct Case {
        Vec2 second;
        Vec3 dir;
    };
    const float d = 0.70710678f;
    for (const Case c :
         {Case{{1, 2}, {0, 1, 0}}, Case{{1, 0}, {0, -1, 0}}, Case{{0, 1}, {-1, 0, 0}}, Case{{3, 1}, {1, 0, 0}},
          Case{{0, 2}, {-d, d, 0}}, Case{{0, 0}, {-d, -d, 0}}, Case{{2, 2}, {d, d, 0}}, Case{{2, 0}, {d, -d, 0}},
          // a knight's move takes the diagonal of its quadrant; no move at all, down
          Case{{2, 3}, {d, d, 0}}, Case{{-1, 0}, {-d, -d, 0}}, Case{{1, 1}, {0, -1, 0}}}) {
        const Ray r = checker->SelectRay(o, c.second);
        EXPECT_NEAR(glm::distance(r.direction, c.dir), 0, 1e-5) << c.second.x << "," << c.second.y;
        EXPECT_EQ(r.origin, Vec3(o, 0));
    }
}

TEST_F(Selection, AStraightDragSpellingAWordFindsItOnceAndPays) {
    OpenBoard({"CAT", "CAR", "DOG"});
    Drag({At(0, 0), At(1, 0), At(2, 0)});
    EXPECT_EQ(found, 1);
    EXPECT_EQ(lastWord, "CAT");
    EXPECT_EQ(lastSquares, (std::vector<int>{At(0, 0), At(1, 0), At(2, 0)}));
    EXPECT_EQ(checker->_completedWords, 1);
    EXPECT_EQ(prefs.GetInt(PrefKeys::TotalCoins, 0), 100);
    for (int c = 0; c < 3; ++c) EXPECT_TRUE(Square(At(c, 0))->_correct);
    EXPECT_EQ(Look(At(1, 0)), "correct_A");
    EXPECT_FALSE(Square(At(3, 0))->_correct);
    EXPECT_TRUE(Crossed(0));
    EXPECT_FALSE(Crossed(1));
    // The selection was emptied as the word was found, and the release cleared the rest.
    EXPECT_EQ(checker->_word, "");
    EXPECT_EQ(checker->_assignedPoints, 0);

    // The same word again: nothing is announced, paid or counted.
    Drag({At(0, 0), At(1, 0), At(2, 0)});
    EXPECT_EQ(found, 1);
    EXPECT_EQ(checker->_completedWords, 1);
    EXPECT_EQ(prefs.GetInt(PrefKeys::TotalCoins, 0), 100);
    // Down the first column: CAR; diagonal from (0,2) up... DOG is not on the board.
    Drag({At(0, 0), At(0, 1), At(0, 2)});
    EXPECT_EQ(lastWord, "CAR");
    EXPECT_EQ(checker->_completedWords, 2);
    EXPECT_EQ(prefs.GetInt(PrefKeys::TotalCoins, 0), 200);
    EXPECT_TRUE(Square(At(0, 0))->_correct);  // shared by both words
}

TEST_F(Selection, WhileDraggingTheSelectedSquaresShowTheirSelectedLookAndTheReleaseRestoresThem) {
    OpenBoard({"CAT", "DOG"});
    Drag({At(0, 0), At(1, 0), At(2, 0)});  // CAT found
    Down(At(1, 2));                        // O
    EXPECT_EQ(Look(At(1, 2)), "selected_O");
    MoveTo(At(2, 2));  // D: accepted as the second square
    EXPECT_EQ(Look(At(2, 2)), "selected_D");
    EXPECT_EQ(checker->_word, "OD");
    // Moving back onto an accepted square adds nothing: it has already joined.
    MoveTo(At(1, 2));
    EXPECT_EQ(checker->_word, "OD");
    EXPECT_EQ(checker->_assignedPoints, 2);
    Up(At(1, 2));
    EXPECT_EQ(Look(At(1, 2)), "normal_O");
    EXPECT_EQ(Look(At(2, 2)), "normal_D");
    EXPECT_EQ(checker->_word, "");
    EXPECT_EQ(checker->_correctSquareList.size(), 0u);
    // A found square keeps its correct look after a drag over it that spells nothing.
    Drag({At(1, 0), At(1, 1)});
    EXPECT_EQ(Look(At(1, 0)), "correct_A");
    EXPECT_EQ(Look(At(1, 1)), "normal_X");
}

TEST_F(Selection, AfterAKnightsMoveOnlyTheExactDiagonalIsAccepted) {
    OpenBoard({"CRO", "DOG"});
    // C (0,0), then O at (1,2): a knight's move down and to the right takes the diagonal
    // right-down from C. The diagonal squares X (1,1) and O (3,3) are on it; (2,2) D is too.
    Down(At(0, 0));
    MoveTo(At(1, 2));
    EXPECT_EQ(checker->_word, "CO");  // the second square is always accepted
    MoveTo(At(2, 1));                 // off the diagonal: rejected, counted, not added
    EXPECT_EQ(checker->_word, "CO");
    EXPECT_EQ(checker->_assignedPoints, 3);
    EXPECT_TRUE(Square(At(2, 1))->_selected);
    EXPECT_EQ(Look(At(2, 1)), "normal_X");
    MoveTo(At(2, 2));  // after a rejected square the same ray still holds: D is on it
    EXPECT_EQ(checker->_word, "COD");
    MoveTo(At(3, 3));
    EXPECT_EQ(checker->_word, "CODO");
    Up(At(3, 3));
    EXPECT_EQ(found, 0);
}

TEST_F(Selection, TheShorterOfTwoWordsAlongOneDragMatchesFirstAndEndsTheDrag) {
    OpenBoard({"CAT", "CATS"});
    Drag({At(0, 0), At(1, 0), At(2, 0), At(3, 0)});
    EXPECT_EQ(found, 1);
    EXPECT_EQ(lastWord, "CAT");
    EXPECT_FALSE(Square(At(3, 0))->_correct);
    EXPECT_EQ(Look(At(3, 0)), "normal_S");
    // With CAT found, the same drag goes on to CATS.
    Drag({At(0, 0), At(1, 0), At(2, 0), At(3, 0)});
    EXPECT_EQ(found, 2);
    EXPECT_EQ(lastWord, "CATS");
    EXPECT_TRUE(Square(At(3, 0))->_correct);
}

TEST_F(Selection, AOneLetterWordIsNeverFound) {
    OpenBoard({"C", "CAT"});
    Drag({At(0, 0)});
    Drag({At(0, 0), At(0, 0)});
    EXPECT_EQ(found, 0);
    Drag({At(0, 0), At(1, 0), At(2, 0)});
    EXPECT_EQ(lastWord, "CAT");
    EXPECT_EQ(checker->_completedWords, 1);
}

TEST_F(Selection, TheLastWordStopsTheCountdownShowsTheDialogAndNearlyFreezesTheGame) {
    OpenBoard({"CAT", "DOG"});
    Drag({At(0, 0), At(1, 0), At(2, 0)});
    EXPECT_FALSE(analytics.Contains("MiniGame_1_Complete"));
    // D O G: (2,2) up-right? No: D (2,2), O (3,3), G (4,4) run down and to the right.
    Drag({At(2, 2), At(3, 3), At(4, 4)});
    EXPECT_EQ(checker->_completedWords, 2);
    EXPECT_EQ(analytics.Count("MiniGame_1_Complete"), 1u);
    EXPECT_TRUE(timer->_stopTimer);
    const float left = timer->_timeLeft;
    w.RunSeconds(0.9);
    EXPECT_FALSE(completed->activeSelf());
    w.RunSeconds(0.2);
    EXPECT_TRUE(completed->activeSelf());
    EXPECT_EQ(Time::timeScale(), 1.f);
    w.RunSeconds(1);
    EXPECT_EQ(Time::timeScale(), 0.001f);
    EXPECT_EQ(timer->_timeLeft, left);
    EXPECT_FALSE(timer->_timeOut);
    EXPECT_FALSE(gameOver->activeSelf());
}

TEST_F(Selection, OnlyActiveSquaresTakePartAndTheHubEmptiesWithTheWordSearch) {
    OpenBoard({"CAT"});
    Square(At(1, 0))->gameObject()->SetActive(false);
    GameEvents::EnableSquareSelectionMethod();
    EXPECT_TRUE(Square(At(0, 0))->_clicked);
    EXPECT_FALSE(Square(At(1, 0))->_clicked);
    GameEvents::DisableSquareSelectionMethod();
    root->SetActive(false);
    EXPECT_FALSE(GameEvents::OnCheckSquare.HasSubscribers());
    EXPECT_FALSE(GameEvents::OnSelectSquare.HasSubscribers());
    EXPECT_EQ(GameEvents::OnCorrectWord.subscriberCount(), 1u);  // this test's own
    // Raising with nobody listening does nothing.
    GameEvents::CheckSquareMethod("C", Vec3(0), 0);
    GameEvents::BoardCompletedMethod();
}

}  // namespace
}  // namespace tabby::game::testing

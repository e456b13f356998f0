// The countdown: mm:ss captions, game time, the stop flag, and the time out.
#include "wordsearch_fixture.h"

namespace tabby::game::testing {
namespace {

// Each test opens a one-word board with a chosen number of seconds, runs frames, and reads the
// timer's fields, its label and the game-over object. Open() already runs two frames, so the
// countdown has begun before the first check. Time scale is global state that these tests change;
// the fixture's destructor sets it back to 1.
class Countdown : public WordSearchTest {};

TEST(CountdownCaption, MinutesAreWholeAndSecondsRoundToTheNearestWithHalvesToEven) {
    struct Case {
        float left;
        const char* shown;
    };
    // At 59.6 the whole minutes are 0 and the seconds round to 60, with no carry into the minutes.
    // Halves go to the even neighbour, so 58.5 and 57.5 both show 58.
    for (const Case c : {Case{59.6f, "00:60"}, Case{61.2f, "01:01"}, Case{58.5f, "00:58"}, Case{57.5f, "00:58"},
                         Case{125, "02:05"}, Case{0.4f, "00:00"}, Case{600, "10:00"}})
        EXPECT_EQ(CountDownTimer::Caption(c.left), c.shown) << c.left;
}

TEST_F(Countdown, RunsOnGameTimeShowsTheTimeLeftAndHoldsWhenStopped) {
    Open({"CAT"}, {"CAT"}, 90);
    w.RunSeconds(10);
    EXPECT_NEAR(timer->_timeLeft, 80, 0.05);
    EXPECT_EQ(timer->timerText->text, "01:20");
    Time::setTimeScale(0);
    w.RunSeconds(5);
    EXPECT_NEAR(timer->_timeLeft, 80, 0.05);
    Time::setTimeScale(1);
    timer->_stopTimer = true;
    const std::string shown = timer->timerText->text;
    w.RunSeconds(30);
    EXPECT_EQ(timer->timerText->text, shown);
    EXPECT_FALSE(gameOver->activeSelf());
}

TEST_F(Countdown, RunningOutShowsGameOverAndNearlyFreezesTheGameASecondLater) {
    Open({"CAT"}, {"CAT"}, 2);
    w.RunSeconds(1.9);
    EXPECT_FALSE(gameOver->activeSelf());
    w.RunSeconds(0.2);
    EXPECT_TRUE(gameOver->activeSelf());
    EXPECT_TRUE(timer->_timeOut);
    EXPECT_TRUE(timer->_stopTimer);
    EXPECT_EQ(Time::timeScale(), 1.f);
    const std::string shown = timer->timerText->text;
    // The freeze follows the time out by a second, so it had not come at the check above.
    w.RunSeconds(1.05);
    EXPECT_EQ(Time::timeScale(), 0.001f);
    EXPECT_EQ(timer->timerText->text, shown);  // no longer updated
    EXPECT_FALSE(completed->activeSelf());
}

TEST_F(Countdown, ABoardOfNoTimeRunsOutOnTheFirstPass) {
    Open({"CAT"}, {"CAT"}, 0);
    EXPECT_TRUE(timer->_timeOut);
    EXPECT_TRUE(gameOver->activeSelf());
}

}  // namespace
}  // namespace tabby::game::testing

// The one-answer check: the first choice wins or loses the level; later ones change nothing.
#include "game/minigames/quiz/key_hole_manager.h"
#include "quiz_fixture.h"

namespace tabby::game::testing {
namespace {

// Tick and cross start hidden, so either one showing is the work of check_hole().
class KeyHole : public QuizTest {
protected:
    void Open() {
        auto* go = Make("Key Hole");
        keys = go->AddComponent<key_hole_manager>();
        keys->tick = Ref<GameObject>(Make("Tick", go, false));
        keys->cross = Ref<GameObject>(Make("Cross", go, false));
    }
    key_hole_manager* keys = nullptr;
};

TEST_F(KeyHole, TheRightKeyCompletesTwoSecondsLaterAndAWrongOneAfterItChangesNothing) {
    Open();
    keys->check_hole(true);
    EXPECT_TRUE(Shown(keys->tick));
    // The level is already won but its panel is still pending, which is when a second choice could
    // do harm: it must neither show the cross nor fail the level.
    keys->check_hole(false);
    EXPECT_FALSE(Shown(keys->cross));
    EXPECT_FALSE(FailShown());
    Seconds(2.1);
    EXPECT_TRUE(CompleteShown());
    EXPECT_EQ(Balance(), 1500);
}

TEST_F(KeyHole, AWrongKeyFailsAtOnce) {
    Open();
    keys->check_hole(false);
    EXPECT_TRUE(Shown(keys->cross));
    // No time is run first: failure is immediate, unlike the completion's two seconds.
    EXPECT_TRUE(FailShown());
    keys->check_hole(true);
    EXPECT_FALSE(Shown(keys->tick));
    // The late right key pays nothing, so the starting 1000 coins remain.
    EXPECT_EQ(Balance(), 1000);
}

}  // namespace
}  // namespace tabby::game::testing

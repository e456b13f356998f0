// The homework: wrong answers marked and still pressable, right answers marked and locking the
// question's wrong button, OK shown after the first answer and always completing the level.
#include "engine/ui/sprite.h"
#include "game/minigames/quiz/home_work_handler.h"
#include "quiz_fixture.h"

namespace tabby::game::testing {
namespace {

// Buttons and marking sprites sit in parallel lists, so one index stands for one question in all
// four; tests look up the same index on both the right and the wrong side.
class Homework : public QuizTest {
protected:
    void Open(int questions = 3) {
        auto* canvas = Make("Study Canvas");
        hw = canvas->AddComponent<HomeWorkHandler>();
        hw->mStudyCanvas = Ref<GameObject>(canvas);
        hw->Ok_Button = Ref<GameObject>(Make("OK", canvas, false));
        for (int q = 0; q < questions; ++q) {
            hw->RightButtons.push_back(Ref<Button>(MakeButton("Right " + std::to_string(q), canvas)));
            hw->WrongButtons.push_back(Ref<Button>(MakeButton("Wrong " + std::to_string(q), canvas)));
            // Each question gets one sprite per list. The unique_ptr vector owns the sprites for
            // the whole test while the handler's lists only receive Refs made from raw pointers;
            // vector growth moves the pointers, not the sprites.
            for (auto* list : {&hw->RightTexture, &hw->WrongTextures}) {
                sprites.push_back(std::make_unique<Sprite>());
                list->push_back(Ref<Sprite>(sprites.back().get()));
            }
        }
        Frames(1);
    }
    // The mark is read as the image's override sprite, compared by address. An unanswered question
    // gives nullptr.
    Sprite* Look(const Ref<Button>& b) const { return b->GetComponent<Image>()->overrideSprite.get(); }

    HomeWorkHandler* hw = nullptr;
    std::vector<std::unique_ptr<Sprite>> sprites;
};

TEST_F(Homework, AWrongAnswerThenTheRightOneMarkBothAndLockTheWrongButton) {
    Open();
    EXPECT_FALSE(Shown(hw->Ok_Button));
    // This option's value is 4, as the log lines below show, and it must reach entry 1 of the
    // wrong lists.
    hw->CompareAnswer(int(HomeWorkHandler::Options::Dog_Wrong));
    EXPECT_EQ(Look(hw->WrongButtons[1]), hw->WrongTextures[1].get());
    EXPECT_TRUE(hw->WrongButtons[1]->interactable);
    EXPECT_TRUE(Shown(hw->Ok_Button));
    EXPECT_TRUE(logs.contains("value =4"));
    EXPECT_TRUE(logs.contains("wrong value =4"));

    // The right answer comes second on purpose: locking the wrong button must not wipe the mark it
    // already has.
    hw->CompareAnswer(int(HomeWorkHandler::Options::Dog));
    EXPECT_EQ(Look(hw->RightButtons[1]), hw->RightTexture[1].get());
    EXPECT_FALSE(hw->WrongButtons[1]->interactable);
    EXPECT_EQ(Look(hw->WrongButtons[1]), hw->WrongTextures[1].get());  // keeps its wrong look
    // The other questions are untouched.
    for (int q : {0, 2}) {
        EXPECT_EQ(Look(hw->RightButtons[size_t(q)]), nullptr);
        EXPECT_TRUE(hw->WrongButtons[size_t(q)]->interactable);
    }
}

TEST_F(Homework, OkCompletesTheLevelTwoSecondsLater) {
    Open();
    hw->CompareAnswer(9);  // no such button: nothing changes but OK shows
    EXPECT_TRUE(Shown(hw->Ok_Button));
    for (auto& b : hw->RightButtons) EXPECT_EQ(Look(b), nullptr);
    // The press hides the canvas and pays 500 coins at once; only the completion panel waits. 1.9
    // s and 0.2 s more bracket its two seconds.
    hw->Complete_Pressed();
    EXPECT_FALSE(Shown(hw->mStudyCanvas));
    EXPECT_EQ(Balance(), 1500);
    Seconds(1.9);
    EXPECT_FALSE(CompleteShown());
    Seconds(0.2);
    EXPECT_TRUE(CompleteShown());
}

TEST_F(Homework, MissingButtonsOrLooksAreReportedOnceAndSkipped) {
    // One question fills only entry 0 of each list, while both Owl answers need entry 2. The two
    // calls together may log the missing entry once, and OK must still appear, or the player could
    // not leave the homework.
    Open(1);
    hw->CompareAnswer(int(HomeWorkHandler::Options::Owl));
    hw->CompareAnswer(int(HomeWorkHandler::Options::Owl_Wrong));
    EXPECT_EQ(logs.count("has no entry 2; the step is skipped"), 1);
    EXPECT_TRUE(Shown(hw->Ok_Button));
}

}  // namespace
}  // namespace tabby::game::testing

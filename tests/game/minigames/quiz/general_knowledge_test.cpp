// The general-knowledge quiz: a question at a time, a chance lost per wrong answer, the next
// question 1.5 s after an answer; the last answer completes even with no chance left.
#include "game/minigames/quiz/general_knowledge_quiz.h"
#include "quiz_fixture.h"

namespace tabby::game::testing {
namespace {

// Open() sets up the quiz, select_answer() gives an answer, and Seconds() lets the pause after it
// run before a test looks at the result.
class Knowledge : public QuizTest {
protected:
    void Open(int questions) {
        auto* go = Make("Knowledge Quiz");
        quiz = go->AddComponent<general_knowledge_quiz>();
        // The third argument makes only question 0 active, so ShownQuestion() gives 0 before the
        // first answer.
        for (int i = 0; i < questions; ++i)
            quiz->Questions.push_back(Ref<GameObject>(Make("Question " + std::to_string(i), go, i == 0)));
        quiz->tick = Ref<GameObject>(Make("Tick", go, false));
        quiz->cross = Ref<GameObject>(Make("Cross", go, false));
        quiz->chances_text = Ref<Text>(Label("Chances", go));
        // The label starts at the full count; one wrong answer is then expected to turn it into
        // "2".
        quiz->chances_text->text = "3";
    }
    // Gives the index of the one active question, -1 when none is active and -2 once a second is
    // found. With questions 0, 1 and 2 active, shown goes 0, -2, -2, so two questions up at once
    // can't pass for a valid index.
    int ShownQuestion() const {
        int shown = -1;
        for (size_t i = 0; i < quiz->Questions.size(); ++i)
            if (quiz->Questions[i]->activeSelf()) shown = shown == -1 ? int(i) : -2;
        return shown;
    }
    general_knowledge_quiz* quiz = nullptr;
};

TEST_F(Knowledge, TheThirdWrongAnswerFailsTheLevel) {
    Open(5);
    quiz->select_answer(false);
    EXPECT_EQ(quiz->chances_text->text, "2");
    EXPECT_TRUE(Shown(quiz->cross));
    // 1.4 s and then 0.2 s more bracket the 1.5 s pause from both sides.
    Seconds(1.4);
    EXPECT_EQ(ShownQuestion(), 0);
    Seconds(0.2);
    EXPECT_EQ(ShownQuestion(), 1);
    quiz->select_answer(true);
    Seconds(1.6);
    quiz->select_answer(false);
    Seconds(1.6);
    EXPECT_EQ(ShownQuestion(), 3);
    quiz->select_answer(false);
    EXPECT_EQ(quiz->chances_text->text, "0");
    Seconds(1.4);
    EXPECT_FALSE(FailShown());
    Seconds(0.2);
    EXPECT_TRUE(FailShown());
    EXPECT_EQ(quiz->Score, 1);
}

TEST_F(Knowledge, TheLastAnswerCompletesEvenWhenItTookTheLastChance) {
    Open(3);
    for (int i = 0; i < 3; ++i) {
        quiz->select_answer(false);
        Seconds(1.6);
    }
    // No chance is left, yet the failure must stay hidden because this was also the last question.
    EXPECT_EQ(quiz->chances, 0);
    EXPECT_FALSE(FailShown());
    // With the 1.6 s from the loop, 2.7 s have now passed since the last answer.
    Seconds(1.1);
    EXPECT_TRUE(CompleteShown());
    // 500 coins on top of the 1000 the wallet starts with.
    EXPECT_EQ(Balance(), 1500);
}

TEST_F(Knowledge, AGamePausedAtTimeScaleZeroHoldsTheNextQuestion) {
    Open(5);
    quiz->select_answer(true);
    Time::setTimeScale(0);
    // The frames go on, but no scaled time passes, so the pause after the answer can't run out.
    Seconds(30);
    EXPECT_EQ(ShownQuestion(), 0);
    Time::setTimeScale(1);
    Seconds(1.6);
    EXPECT_EQ(ShownQuestion(), 1);
}

}  // namespace
}  // namespace tabby::game::testing

// The arithmetic quiz: questions in range and written as the screen shows them, two options of
// which exactly one is right, alerts between questions, completion after the sixth question
// and failure on the second wrong answer.
#include <regex>

#include "game/minigames/quiz/quiz_screen_handler.h"
#include "quiz_fixture.h"

namespace tabby::game::testing {
namespace {

// Questions are random, so tests don't expect particular numbers: they read the quiz's own
// operands and answer, and press options through the references it keeps to the right and the
// wrong one.
class ArithmeticQuiz : public QuizTest {
protected:
    void Open() {
        auto* screen = Make("Quiz Screen");
        auto* panel = Make("Question Panel", screen);
        quiz = screen->AddComponent<QuizScreenHandler>();
        quiz->mQuizScreen = Ref<GameObject>(screen);
        quiz->QuestionPanel = Ref<GameObject>(panel);
        quiz->EquationText = Ref<Text>(Label("Equation", panel));
        quiz->Option1 = Ref<Button>(MakeButton("Option 1", panel));
        quiz->Option2 = Ref<Button>(MakeButton("Option 2", panel));
        quiz->AlertRight = Ref<GameObject>(Make("Right", screen, false));
        quiz->AlertWrong = Ref<GameObject>(Make("Wrong", screen, false));
        quiz->RightAnwerByUserText = Ref<Text>(Label("Right Count", screen));
        quiz->WrongAnswerByUserText = Ref<Text>(Label("Wrong Count", screen));
        // The first question is made by the end of this frame, before any test answers.
        Frames(1);
    }
    Text* LabelOfRef(const Ref<GameObject>& option) const {
        return QuizScreenHandler::OptionLabel(option->GetComponent<Button>());
    }
    // Passes the label of whichever option now holds the right or wrong number, so a test needn't
    // know which button that is.
    void Answer(bool right) { quiz->CheckAnswer(LabelOfRef(right ? quiz->RightRef : quiz->WrongRef)); }

    QuizScreenHandler* quiz = nullptr;
};

TEST_F(ArithmeticQuiz, QuestionsStayInRangeAndExactlyOneOptionIsRight) {
    Open();
    // The whole text has to match, with its leading space, as in " 7 - 7 = ?". Groups 1 and 3 are
    // the operands and group 2 the sign, with the letter x for times.
    const std::regex shape(R"( (\d+) ([+\-x]) (\d+) = \?)");
    // These two record whether the random run really met the edge cases; without them the range
    // checks could pass on a generator that keeps to the middle.
    int maxProduct = 0, zeroDifferences = 0;
    for (int i = 0; i < 20000; ++i) {
        quiz->GenerateNewEquation();
        std::smatch m;
        const std::string text = quiz->EquationText->text;
        ASSERT_TRUE(std::regex_match(text, m, shape)) << text;
        const int a = std::stoi(m[1]), b = std::stoi(m[3]);
        ASSERT_EQ(a, quiz->mOperand1);
        ASSERT_EQ(b, quiz->mOperand2);
        // The second operand is at most the first, so a difference can't be negative: the smallest
        // is 0, when both are equal.
        ASSERT_TRUE(a >= 1 && a <= 19 && b >= 1 && b <= a) << text;
        const char sign = m[2].str()[0];
        const int expected = sign == '+' ? a + b : sign == '-' ? a - b : a * b;
        ASSERT_EQ(quiz->mAnswer, expected) << text;
        if (sign == 'x') maxProduct = std::max(maxProduct, expected);
        if (sign == '-' && a == b) ++zeroDifferences;

        const std::string right = LabelOfRef(quiz->RightRef)->text, wrong = LabelOfRef(quiz->WrongRef)->text;
        ASSERT_EQ(right, std::to_string(expected));
        const int w = std::stoi(wrong);
        // Never the answer itself (a 7 - 7 never offers 0 twice), always below 50.
        ASSERT_NE(w, expected) << text;
        // The wrong option starts at 1, so it can't be 0 even when the right answer is.
        ASSERT_TRUE(w >= 1 && w <= 49) << text;
        ASSERT_NE(quiz->RightRef.get(), quiz->WrongRef.get());
    }
    // 19 x 19, the largest product the operand range allows, so the top of the range is reached.
    EXPECT_EQ(maxProduct, 361);
    EXPECT_GT(zeroDifferences, 0);
    // 20000 made by the loop and one by opening the quiz.
    EXPECT_EQ(quiz->TotalQuestions, 20001);
}

TEST_F(ArithmeticQuiz, SixRightAnswersCompleteTheLevelWithTheLabelAtFive) {
    Open();
    for (int q = 1; q <= 5; ++q) {
        Answer(true);
        EXPECT_TRUE(Shown(quiz->AlertRight));
        EXPECT_FALSE(Shown(quiz->QuestionPanel));
        Seconds(1.05);
        EXPECT_FALSE(Shown(quiz->AlertRight));
        EXPECT_TRUE(Shown(quiz->QuestionPanel));
        // The count is read after the alert, when the question panel is back.
        EXPECT_EQ(quiz->RightAnwerByUserText->text, "RIGHT ANSWERS " + std::to_string(q) + "/6");
    }
    // One question from the opening and one after each of five answers; the sixth is on screen but
    // not yet answered.
    EXPECT_EQ(quiz->TotalQuestions, 6);
    Answer(true);
    EXPECT_FALSE(Shown(quiz->mQuizScreen));
    // The sixth right answer closes the screen without another update of the label, so it stays at
    // 5/6. Coins are paid at once, and the panel follows about three seconds later, bracketed by
    // 2.9 s and 0.2 s more.
    EXPECT_EQ(quiz->RightAnwerByUserText->text, "RIGHT ANSWERS 5/6");
    EXPECT_EQ(Balance(), 1500);
    Seconds(2.9);
    EXPECT_FALSE(CompleteShown());
    Seconds(0.2);
    EXPECT_TRUE(CompleteShown());
    // Finishing level 1 unlocks level 2.
    EXPECT_EQ(Prefs::GetInt(PrefKeys::UnlockLevelMode(1)), 2);
}

// Completion depends on the questions asked, not on six right answers: one wrong and five right
// also make six.
TEST_F(ArithmeticQuiz, OneWrongAnswerThenRightOnesCompleteOnTheSixthQuestion) {
    Open();
    Answer(false);
    EXPECT_TRUE(Shown(quiz->AlertWrong));
    EXPECT_EQ(device.fake.vibrations, 1);
    Seconds(1.05);
    EXPECT_EQ(quiz->WrongAnswerByUserText->text, "WRONG ANSWERS 1/6");
    for (int q = 2; q <= 5; ++q) {
        Answer(true);
        Seconds(1.05);
    }
    EXPECT_TRUE(Shown(quiz->mQuizScreen));
    Answer(true);  // the sixth question
    EXPECT_FALSE(Shown(quiz->mQuizScreen));
    Seconds(3.1);
    EXPECT_TRUE(CompleteShown());
}

TEST_F(ArithmeticQuiz, TheSecondWrongAnswerFailsAtOnceWithoutTheAlert) {
    Open();
    Answer(false);
    Seconds(1.05);
    Answer(true);
    Seconds(1.05);
    // The first wrong answer has already vibrated, so the count is taken here and only the
    // increase is compared.
    const int vibrations = device.fake.vibrations;
    Answer(false);
    EXPECT_FALSE(Shown(quiz->AlertWrong));
    EXPECT_FALSE(Shown(quiz->mQuizScreen));
    EXPECT_TRUE(FailShown());
    EXPECT_EQ(Balance(), 1000);
    // The controller's fail vibrates once; the quiz's alert would have added one more.
    EXPECT_EQ(device.fake.vibrations, vibrations + 1);
}

TEST_F(ArithmeticQuiz, AnAnswerWithoutItsLabelIsLoggedAndChangesNothing) {
    Open();
    quiz->CheckAnswer(nullptr);
    EXPECT_TRUE(logs.contains(LogLevel::Error, "CheckAnswer needs the pressed option's label"));
    // Neither count may be negative in play, so a sum of 0 means the null label was counted as
    // neither right nor wrong.
    EXPECT_EQ(quiz->RightAnswerCount + quiz->WrongAnswerCount, 0);
}

// The counters speak the player's language from the first question on; an answer is still
// judged by its number.
TEST_F(ArithmeticQuiz, TheCountersAreWrittenInThePlayersLanguage) {
    struct Case {
        int language;
        const char* rightAtStart;
        const char* wrongAfterOne;
    };
    const Case cases[] = {{1, "せいかい 0/6", "まちがい 1/6"},
                          {2, "JAWABAN BENAR 0/6", "JAWABAN SALAH 1/6"},
                          {3, "TAMANG SAGOT 0/6", "MALING SAGOT 1/6"},
                          {0, "RIGHT ANSWERS 0/6", "WRONG ANSWERS 1/6"}};
    // Each pass opens a new quiz, so its counts start at zero and a single wrong answer doesn't
    // reach the second one that would fail the level. English comes last, showing that the
    // counters also change back.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.rightAtStart);
        ASSERT_TRUE(Localization::SetLanguage(c.language));
        Open();
        EXPECT_EQ(quiz->RightAnwerByUserText->text, c.rightAtStart);
        Answer(false);
        Seconds(1.05);
        EXPECT_EQ(quiz->WrongAnswerByUserText->text, c.wrongAfterOne);
        Answer(true);
        // The second answer is still judged right under a translated counter, because the option
        // labels are plain numbers.
        EXPECT_EQ(quiz->RightAnswerCount, 1);
        Seconds(1.05);
    }
}
}  // namespace
}  // namespace tabby::game::testing

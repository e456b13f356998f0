/*
 * Runs the quiz as a cycle of drawing a question and judging a press. GenerateNewEquation() draws
 * the operands and the operator, then has CalculateRightAnswer() fill mAnswer and SetOptions() put
 * it on one of the buttons, in that order. CheckAnswer() compares the pressed label's text with
 * mAnswer and either ends the level or starts ChangeQuestion(), which swaps the question while the
 * panel is hidden.
 */
#include "game/minigames/quiz/quiz_screen_handler.h"

#include "engine/core/localization.h"
#include "engine/core/log.h"
#include "engine/core/random.h"
#include "engine/core/transform.h"
#include "engine/device/device.h"
#include "game/level/gameplay_script_handler.h"
#include "game/minigames/quiz/quiz_common.h"

namespace tabby::game {

namespace {
// Questions before one may complete the quiz, and wrong answers that fail it.
constexpr int kQuestionsToWin = 6;
// One wrong answer leaves the quiz running; the second ends it.
constexpr int kWrongAnswersToFail = 2;

char SignOf(QuizScreenHandler::Operators op) {
    switch (op) {
        case QuizScreenHandler::Operators::Plus:
            return '+';
        case QuizScreenHandler::Operators::Minus:
            return '-';
        case QuizScreenHandler::Operators::Multiply:
            return 'x';
    }
    // Reached only by a value outside the three enumerators.
    return '?';
}
}  // namespace

// Looks only at the first child: a Text on the button itself or on a later child is not found. It
// is static so that the content check can use it without running the quiz.
Text* QuizScreenHandler::OptionLabel(Button* option) {
    if (!option || option->transform()->childCount() == 0) return nullptr;
    return option->transform()->GetChild(0)->gameObject()->GetComponent<Text>();
}

// The counters are reset before they are written out, and TotalQuestions before
// GenerateNewEquation() raises it to 1 for the first question.
void QuizScreenHandler::Start() {
    RightAnswerCount = 0;
    WrongAnswerCount = 0;
    TotalQuestions = 0;
    // The counters are written in the player's language from the start, not left as authored.
    UpdateAnswerByUserText();
    GenerateNewEquation();
}

void QuizScreenHandler::GenerateNewEquation() {
    // The upper bound is not drawn, so operands run from 1 to 19. The loop below can always
    // finish, because 1 never exceeds the first operand.
    mOperand1 = Random::Range(1, 20);
    // The second operand never exceeds the first, so a difference is never negative.
    do mOperand2 = Random::Range(1, 20);
    while (mOperand2 > mOperand1);
    // The draw gives 1 to 99, and each remainder 0, 1 and 2 occurs 33 times there, so the three
    // operators are equally likely. The cast relies on the enumerators being numbered 0 to 2.
    mOperator = Operators(Random::Range(1, 100) % 3);
    if (EquationText)
        EquationText->text =
            " " + std::to_string(mOperand1) + " " + SignOf(mOperator) + " " + std::to_string(mOperand2) + " = ?";
    // Must come before SetOptions(), which writes mAnswer on a button and keeps the wrong number
    // different from it.
    CalculateRightAnswer();
    SetOptions();
    ++TotalQuestions;
}

void QuizScreenHandler::CalculateRightAnswer() {
    // For 12 and 5 the answer is 17, 7 or 60.
    switch (mOperator) {
        case Operators::Plus:
            mAnswer = mOperand1 + mOperand2;
            break;
        case Operators::Minus:
            mAnswer = mOperand1 - mOperand2;
            break;
        case Operators::Multiply:
            mAnswer = mOperand1 * mOperand2;
            break;
    }
}

void QuizScreenHandler::SetOptions() {
    // Of the numbers 1 to 99, 50 are odd, so the right answer lands on either button about equally
    // often.
    const bool rightFirst = Random::Range(1, 100) % 2 == 1;
    Button* right = rightFirst ? Option1.get() : Option2.get();
    Button* wrong = rightFirst ? Option2.get() : Option1.get();
    // The wrong number is drawn again until it differs from the answer: the same number on both
    // buttons would make both right.
    int wrongNumber;
    // Draws 1 to 49. An answer of 17 rejects only a draw of 17; an answer of 60 lies outside the
    // range, so the first draw stands.
    do wrongNumber = Random::Range(1, 50);
    while (wrongNumber == mAnswer);
    if (Text* t = OptionLabel(right)) t->text = std::to_string(mAnswer);
    if (Text* t = OptionLabel(wrong)) t->text = std::to_string(wrongNumber);
    if (!OptionLabel(right) || !OptionLabel(wrong))
        LogError("QuizScreenHandler: an option button has no label in its first child");
    // Both references are replaced for each question, and an unset button clears its reference
    // instead of leaving the previous one.
    RightRef = right ? Ref<GameObject>(right->gameObject()) : Ref<GameObject>();
    WrongRef = wrong ? Ref<GameObject>(wrong->gameObject()) : Ref<GameObject>();
}

void QuizScreenHandler::UpdateAnswerByUserText() {
    if (RightAnwerByUserText)
        RightAnwerByUserText->SetText(Localization::Format("quiz.right_answers", {std::to_string(RightAnswerCount)}));
    if (WrongAnswerByUserText)
        WrongAnswerByUserText->SetText(Localization::Format("quiz.wrong_answers", {std::to_string(WrongAnswerCount)}));
}

// Judges by text, which works because SetOptions() wrote the label with the same std::to_string
// form. Without a label it returns before either counter changes.
void QuizScreenHandler::CheckAnswer(Object* value) {
    const Text* label = LabelOf(value);
    if (!label) {
        LogError("QuizScreenHandler: CheckAnswer needs the pressed option's label");
        return;
    }
    if (label->text == std::to_string(mAnswer)) {
        ++RightAnswerCount;
        // TotalQuestions already includes the question being answered, so right answers to
        // questions 1 to 5 lead on. Wrong on the third and right on the others still completes at
        // the sixth, with five right answers.
        if (TotalQuestions < kQuestionsToWin) {
            StartRoutine(ChangeQuestion(true));
        } else {
            if (auto* c = Gameplay_Script_Handler::gsh.get()) c->level_complete_dailoug(3);
            SetShown(mQuizScreen, false);
        }
    } else {
        ++WrongAnswerCount;
        // Ending here skips ChangeQuestion(), so the final wrong answer brings neither alert nor
        // vibration.
        if (WrongAnswerCount == kWrongAnswersToFail) {
            if (auto* c = Gameplay_Script_Handler::gsh.get()) c->level_fail_dailoug(2);
            SetShown(mQuizScreen, false);
        } else {
            StartRoutine(ChangeQuestion(false));
        }
    }
}

// The panel is hidden first and shown last, so the option buttons are out of reach during the
// alert and the new numbers appear only when complete.
Routine QuizScreenHandler::ChangeQuestion(bool value) {
    SetShown(QuestionPanel, false);
    SetShown(value ? AlertRight : AlertWrong, true);
    if (!value) Device::Vibrate();
    co_await WaitSeconds(1);
    SetShown(value ? AlertRight : AlertWrong, false);
    // The order of the two calls differs between the branches without effect: drawing a question
    // does not touch the two counters that are written out.
    if (value) {
        GenerateNewEquation();
        UpdateAnswerByUserText();
    } else {
        UpdateAnswerByUserText();
        GenerateNewEquation();
    }
    SetShown(QuestionPanel, true);
}

}  // namespace tabby::game

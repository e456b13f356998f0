// QuizScreenHandler: the arithmetic quiz. It asks sums, differences and products of whole
// numbers from 1 to 19 (the second never above the first) with two answer buttons, one right
// and one wrong. After each answer an alert shows for a second (the wrong one also vibrates),
// then a new question comes. The first right answer to the sixth question or a later one
// completes the level; the second wrong answer fails it at once.
//
// Designer-set fields:
//   EquationText                 the question
//   RightAnwerByUserText, WrongAnswerByUserText   the counters ("RIGHT ANSWERS 2/6", in the
//                                player's language from the start)
//   Option1, Option2             the answer buttons; each shows its number in the text of its
//                                first child, and calls CheckAnswer with that text object
//   AlertRight, AlertWrong       shown for 1 s after a right or a wrong answer
//   QuestionPanel                the question and its buttons, hidden while an alert shows
//   mQuizScreen                  the whole screen, hidden when the quiz ends
#pragma once
#include <string>

#include "engine/core/component.h"
#include "engine/core/game_object.h"
#include "engine/ui/button.h"
#include "engine/ui/text.h"

namespace tabby::game {

class QuizScreenHandler : public Behaviour {
public:
    enum class Operators { Plus = 0, Minus = 1, Multiply = 2 };

    Ref<Text> EquationText;
    Ref<Text> RightAnwerByUserText;
    Ref<Text> WrongAnswerByUserText;
    Ref<Button> Option1;
    Ref<Button> Option2;
    Ref<GameObject> AlertRight;
    Ref<GameObject> AlertWrong;
    Ref<GameObject> QuestionPanel;
    Ref<GameObject> mQuizScreen;
    int mOperand1 = 0;
    int mOperand2 = 0;
    Operators mOperator = Operators::Plus;
    int mAnswer = 0;
    Ref<GameObject> WrongRef;  // the option showing the wrong number
    Ref<GameObject> RightRef;  // the option showing the right number
    int RightAnswerCount = 0;
    int WrongAnswerCount = 0;
    int TotalQuestions = 0;  // questions shown so far, the current one included

    // An answer: `value` is the pressed option's label (a Text, or an object carrying one).
    void CheckAnswer(Object* value);
    // Draws and shows a new question with its two options.
    void GenerateNewEquation();
    void CalculateRightAnswer();
    void SetOptions();
    void UpdateAnswerByUserText();

    // The label of an option button (the text of its first child), or null.
    static Text* OptionLabel(Button* option);

    void Start() override;

    TABBY_COMPONENT(QuizScreenHandler,
                    FIELDS(EquationText, RightAnwerByUserText, WrongAnswerByUserText, Option1, Option2, AlertRight,
                           AlertWrong, QuestionPanel, mQuizScreen, mOperand1, mOperand2, mOperator, mAnswer, WrongRef,
                           RightRef, RightAnswerCount, WrongAnswerCount, TotalQuestions),
                    METHODS(CheckAnswer, GenerateNewEquation))

private:
    Routine ChangeQuestion(bool value);
};

}  // namespace tabby::game

// mid_term_exam: the written exam. Each question is typed out on the paper a character at a
// time; then the answer buttons can be pressed (the content makes them unpressable again once
// one is pressed). An answer is marked with the tick or the cross, and two seconds later the
// next question is typed. After the last one the score shows in percent of five questions:
// four right answers (80%) pass and complete the level, fewer fail it.
//
// Designer-set fields:
//   question             the label the question is typed into
//   percentage           the score label, hidden until the end
//   questions            the questions, in order, in English (typed in the player's language)
//   checks               the marks inside the answer buttons (each button is its mark's
//                        grandparent); all hidden between questions
//   tick, cross          shown after a right or a wrong answer
//   question1, question2 the two answer layouts: questions 0, 1 and 4 use the first,
//                        questions 2 and 3 the second
#pragma once
#include <string>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/game_object.h"
#include "engine/ui/text.h"

namespace tabby::game {

class mid_term_exam : public Behaviour {
public:
    static constexpr int kScoredOutOf = 5;
    static constexpr int kPassMark = 4;

    Ref<Text> question;
    Ref<Text> percentage;
    std::vector<std::string> questions;
    std::vector<Ref<GameObject>> checks;
    Ref<GameObject> tick;
    Ref<GameObject> cross;
    Ref<GameObject> question1;
    Ref<GameObject> question2;
    int count = 0;  // current question
    int Score = 0;  // right answers
    float percent = 0;

    // An answer button: `ans` is true for the right answer.
    void check_answer(bool ans);

    // The score label's text for `percent` ("60%").
    static std::string PercentText(float percent);

    void OnEnable() override;

    TABBY_COMPONENT(mid_term_exam,
                    FIELDS(question, percentage, questions, checks, tick, cross, question1, question2, count, Score,
                           percent),
                    METHODS(check_answer))

private:
    Routine TypeSentence(std::string sentence);
    Routine change_question();
    void TypeCurrent();
    void SetButtonsPressable(bool pressable);
};

}  // namespace tabby::game

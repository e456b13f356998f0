// general_knowledge_quiz: questions shown one at a time (each an object with its own answer
// buttons; the content shows the first). An answer is marked with the tick or the cross; a
// wrong one costs a chance. A second and a half later the next question shows; answering the
// last question completes the level (even with no chance left), and running out of chances
// before that fails it.
//
// Designer-set fields: Questions (one object per question), tick, cross, chances_text (shows
// the chances left), chances (at the start).
#pragma once
#include <vector>

#include "engine/core/component.h"
#include "engine/core/game_object.h"
#include "engine/ui/text.h"

namespace tabby::game {

class general_knowledge_quiz : public Behaviour {
public:
    std::vector<Ref<GameObject>> Questions;
    Ref<GameObject> tick;
    Ref<GameObject> cross;
    Ref<Text> chances_text;
    int count = 0;  // answers given
    int Score = 0;  // right answers
    int chances = 3;

    // An answer button: `ans` is true for the right answer.
    void select_answer(bool ans);

    TABBY_COMPONENT(general_knowledge_quiz, FIELDS(Questions, tick, cross, chances_text, count, Score, chances),
                    METHODS(select_answer))

private:
    Routine change_question();
};

}  // namespace tabby::game

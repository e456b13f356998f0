/*
 * Counts the answers and decides after each one whether to go on or end the level. select_answer
 * changes the counts at once, while change_question reads them only after its wait.
 */
#include "game/minigames/quiz/general_knowledge_quiz.h"

#include "game/frontend/sound_manager_script.h"
#include "game/level/gameplay_script_handler.h"
#include "game/minigames/quiz/quiz_common.h"

namespace tabby::game {

void general_knowledge_quiz::select_answer(bool ans) {
    SoundManager_Script::Click();
    ++count;
    if (ans) {
        SetShown(tick, true);
        ++Score;
    } else {
        --chances;
        if (chances_text) chances_text->text = std::to_string(chances);
        SetShown(cross, true);
    }
    StartRoutine(change_question());
}

Routine general_knowledge_quiz::change_question() {
    co_await WaitSeconds(1.5);
    auto* controller = Gameplay_Script_Handler::gsh.get();
    // Must come before the chances test, or a wrong last answer that uses up the final chance
    // would fail the level.
    if (size_t(count) >= Questions.size()) {
        if (controller) controller->level_complete_dailoug(1);
    } else if (chances <= 0) {
        if (controller) controller->level_fail_dailoug(1);
    } else {
        // `count` is also the index of the next question: after two answers, entry 1 is hidden and
        // entry 2 shown.
        if (count >= 1) SetShown(Questions[size_t(count) - 1], false);
        SetShown(Questions[size_t(count)], true);
    }
}

}  // namespace tabby::game

/*
 * Runs a cycle of typing, answering and marking until the questions run out, then scores the exam.
 * TypeCurrent starts the typing routine, which unlocks the buttons when it ends; check_answer
 * advances `count` and starts change_question, which types the next question or finishes. `count`
 * is thus the index of the question to type, and reaching the list's size ends the exam.
 */
#include "game/minigames/quiz/mid_term_exam.h"

#include <cstdio>

#include "engine/core/localization.h"
#include "engine/core/log.h"
#include "engine/core/transform.h"
#include "engine/core/utf8.h"
#include "engine/ui/button.h"
#include "game/level/gameplay_script_handler.h"
#include "game/minigames/quiz/quiz_common.h"

namespace tabby::game {

namespace {
constexpr double kSecondsPerCharacter = 0.05;
}

std::string mid_term_exam::PercentText(float percent) {
    // Up to seven significant digits, as numbers are written by default.
    char buf[32];
    // Seven digits also hide float rounding: three right answers can come out as 60.000004 and
    // still read "60%".
    std::snprintf(buf, sizeof buf, "%.7g", double(percent));
    return std::string(buf) + "%";
}

void mid_term_exam::OnEnable() { TypeCurrent(); }

void mid_term_exam::TypeCurrent() {
    // `count` is a data field and may start out of range; then nothing is typed and the buttons
    // are not unlocked.
    if (count >= 0 && size_t(count) < questions.size()) {
        StartRoutine(TypeSentence(Localization::Translate(questions[size_t(count)])));
    } else {
        LogError("mid_term_exam: no question " + std::to_string(count) + " to type");
    }
}

void mid_term_exam::SetButtonsPressable(bool pressable) {
    for (auto& mark : checks) {
        // Climbs two levels from the mark to its button, and skips a mark where a level or the
        // Button is missing.
        Transform* parent = mark ? mark->transform()->parent() : nullptr;
        Transform* holder = parent ? parent->parent() : nullptr;
        if (Button* b = holder ? holder->gameObject()->GetComponent<Button>() : nullptr) b->interactable = pressable;
    }
}

// Takes the sentence by value because the routine outlives the call: a reference to the caller's
// temporary would dangle after the first wait.
Routine mid_term_exam::TypeSentence(std::string sentence) {
    if (question) question->text.clear();
    for (unsigned cp : DecodeUtf8(sentence)) {
        if (question) question->text += EncodeUtf8(cp);
        co_await WaitSeconds(kSecondsPerCharacter);
    }
    SetButtonsPressable(true);
    // Chosen by the index of the question just typed. From 5 on, neither layout is changed.
    if (count == 0 || count == 1 || count == 4) {
        SetShown(question1, true);
        SetShown(question2, false);
    } else if (count == 2 || count == 3) {
        SetShown(question2, true);
        SetShown(question1, false);
    }
}

void mid_term_exam::check_answer(bool ans) {
    ++count;
    if (ans) {
        SetShown(tick, true);
        ++Score;
    } else {
        SetShown(cross, true);
    }
    StartRoutine(change_question());
}

Routine mid_term_exam::change_question() {
    co_await WaitSeconds(2);
    for (auto& mark : checks) SetShown(mark, false);
    if (size_t(count) < questions.size()) {
        TypeCurrent();
        co_return;
    }
    if (percentage) percentage->gameObject()->SetActive(true);
    // The cast comes before the division, since 4 / 5 in integers would be 0; here four right
    // answers give 80.
    percent = float(Score) / kScoredOutOf * 100;
    if (percentage) percentage->text = PercentText(percent);
    if (auto* c = Gameplay_Script_Handler::gsh.get()) {
        if (Score < kPassMark)
            c->level_fail_dailoug(2);
        else
            c->level_complete_dailoug(2);
    }
}

}  // namespace tabby::game

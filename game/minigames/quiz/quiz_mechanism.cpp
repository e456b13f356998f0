/*
 * Plays each question as a chain of routines that start one another. OnEnable() starts wait(),
 * which ends once the answer buttons are up; a press then goes through Answered() to one of the
 * two answer routines, and these start after_answer(), which advances count and starts wait()
 * again. The two cursors move at different times: answer goes on by two as soon as a pair has been
 * read, count only after the board is wiped. Until then the pressed text is judged by count and
 * the stored button strings, not by answer.
 */
#include "game/minigames/quiz/quiz_mechanism.h"

#include "engine/core/log.h"
#include "engine/core/transform.h"
#include "engine/tween/transform_tweens.h"
#include "game/level/gameplay_script_handler.h"
#include "game/minigames/quiz/quiz_common.h"

namespace tabby::game {

namespace {
// Looked up at each use instead of being kept; the callers test it for null.
Gameplay_Script_Handler* Controller() { return Gameplay_Script_Handler::gsh.get(); }

// Leaves the object active even if it was hidden before.
void Restart(const Ref<Animator>& a) {
    if (Animator* anim = a.get()) {
        anim->gameObject()->SetActive(false);
        anim->gameObject()->SetActive(true);
    }
}
}  // namespace

// Enabling again starts another wait() with count, answer and chances as they stand; nothing is
// reset here.
void quiz_mechanism::OnEnable() { StartRoutine(wait()); }

// cam_switch() removes stops from cams as it goes, so it works on a copy and the authored list in
// dialogue stays whole.
void quiz_mechanism::Start() { cams = dialogue.CameraTransform; }

// A negative index becomes a huge size_t and fails the same bounds test. The reported_ flag is
// shared with the counting pictures, so only the first shortage of either list is logged.
float quiz_mechanism::Pause(int i) {
    if (size_t(i) < waits.size()) return waits[size_t(i)];
    ReportMissing("quiz_mechanism", "waits", i, reported_);
    return 0;
}

// wait() repeats this after its pauses, so the button goes off again if it was turned on in
// between.
void quiz_mechanism::HideFirstGameplayButton() {
    if (auto* c = Controller())
        if (!c->gameplay_buttons.empty()) SetShown(c->gameplay_buttons.front(), false);
}

void quiz_mechanism::Trigger(const Ref<Animator>& a, const char* trigger) {
    if (Animator* anim = a.get()) anim->SetTrigger(trigger);
}

void quiz_mechanism::ShowPaper(int i, bool shown) {
    if (size_t(i) < papers.size()) SetShown(papers[size_t(i)], shown);
}

// Works on the question at count, so it must run before after_answer() advances count.
void quiz_mechanism::ShowQuestionChild(int child) {
    if (size_t(count) >= questions.size() || !questions[size_t(count)]) return;
    Transform* q = questions[size_t(count)]->transform();
    if (child < q->childCount()) q->GetChild(child)->gameObject()->SetActive(true);
}

// Guards the unchecked indexing in wait(), which reads questions[count] and a pair of answers.
// With answer at 8, a list of 10 passes because entry 9 exists, while a list of 9 fails.
bool quiz_mechanism::QuestionPlayable() {
    const bool board = size_t(count) < questions.size() && questions[size_t(count)];
    const bool pair = answer >= 0 && size_t(answer) + 1 < answers.size();
    const bool solution = size_t(count) < right_answers.size();
    if (board && pair && solution) return true;
    LogError("quiz_mechanism: question " + std::to_string(count) + " has no " +
             (!board  ? "board question"
              : !pair ? "pair of answers"
                      : "right answer") +
             "; skipped");
    return false;
}

void quiz_mechanism::cam_switch() {
    if (cams.empty()) return;  // no stop left: the camera stays
    // Copied, not referenced, because the erase below would invalidate a reference. The stop
    // leaves the list before it is checked, so a faulty one is not tried again.
    const TransitionTween stop = cams.front();
    cams.erase(cams.begin());
    Transform* cam = dialogue.cameraObject.get();
    Transform* to = stop.endingTransform.get();
    if (!cam || !to) {
        LogError("quiz_mechanism: a camera stop without its camera or its ending transform; the camera stays");
        return;
    }
    // Ends the tweens of the previous stop first, so that two moves or two turns never drive the
    // camera at once.
    moveTween_.Kill();
    turnTween_.Kill();
    moveTween_ = TweenMove(cam, to->position(), stop.tweenDuration);
    turnTween_ = TweenRotate(cam, to->eulerAngles(), stop.tweenDuration, RotateMode::Fast);
}

// Finds the next playable question, stages it and returns with the buttons shown; the quiz then
// rests until one is pressed.
Routine quiz_mechanism::wait() {
    for (;;) {
        HideFirstGameplayButton();
        // Tested before QuestionPlayable(), so running past the last question completes the level
        // instead of logging missing content. Skipped questions count toward the five as well.
        if (count >= kQuestionsAsked) {
            if (auto* c = Controller()) c->level_complete_dailoug(0);
            co_return;
        }
        if (QuestionPlayable()) break;
        // The skipped question's answer pair goes with it.
        ++count;
        answer += 2;
    }
    Restart(friend1);
    Restart(friend2);
    for (auto& t : answer_texts)
        if (t) t->SetText("");
    SetShown(questions[size_t(count)], true);
    co_await WaitSeconds(Pause(0));

    cam_switch();
    HideFirstGameplayButton();
    co_await WaitSeconds(Pause(1));

    HideFirstGameplayButton();
    Trigger(friend1, "write");
    Trigger(friend2, "write");
    co_await WaitSeconds(Pause(2));

    ShowPaper(0, true);
    ShowPaper(1, true);
    co_await WaitSeconds(Pause(3));

    ShowPaper(2, true);
    ShowPaper(3, true);
    // The first two papers go as the other two come; those stay until Answered() hides all of
    // them.
    ShowPaper(0, false);
    ShowPaper(1, false);
    // Right and left name the button's side, not correctness. For the third question answer is
    // normally 4, so the right-hand button gets answers[4] and the left-hand one answers[5].
    right_button_text = answers[size_t(answer)];
    left_button_text = answers[size_t(answer) + 1];
    // The buttons show the answers in the player's language; the English is what is compared.
    if (answer_texts.size() > 0 && answer_texts[0]) answer_texts[0]->SetLocalizedText(right_button_text);
    if (answer_texts.size() > 1 && answer_texts[1]) answer_texts[1]->SetLocalizedText(left_button_text);
    answer += 2;
    SetShown(left_right, true);
}

void quiz_mechanism::right_button() { Answered(right_button_text); }

void quiz_mechanism::left_button() { Answered(left_button_text); }

// Hides the buttons in the same call that takes the press, before the delayed answer routine
// starts.
void quiz_mechanism::Answered(const std::string& text) {
    cam_switch();
    SetShown(left_right, false);
    for (auto& p : papers) SetShown(p, false);
    const bool isRight = size_t(count) < right_answers.size() && text == right_answers[size_t(count)];
    StartRoutine(isRight ? right_answer_wait() : wrong_answer_wait());
}

Routine quiz_mechanism::right_answer_wait() {
    co_await WaitSeconds(2);
    Trigger(boy, "write");
    SetShown(chalk_anim, true);
    co_await WaitSeconds(3);
    SetShown(chalk_anim, false);
    ShowQuestionChild(0);
    SetShown(right, true);
    Trigger(boy, "happy");
    co_await WaitSeconds(0.7);
    if (yipeee) yipeee->Play();
    StartRoutine(after_answer());
}

Routine quiz_mechanism::wrong_answer_wait() {
    co_await WaitSeconds(2);
    Trigger(boy, "write");
    SetShown(chalk_anim, true);
    co_await WaitSeconds(3);
    SetShown(chalk_anim, false);
    ShowQuestionChild(1);
    SetShown(wrong, true);
    // Starting from 3, wrong answers show counting[2], counting[1] and then counting[0]; the last
    // of these also fails the level below.
    --chances;
    if (chances >= 0 && size_t(chances) < counting.size()) {
        if (chance_count) chance_count->sprite = counting[size_t(chances)];
    } else {
        ReportMissing("quiz_mechanism", "counting", chances, reported_);
    }
    Trigger(boy, "sad");
    co_await WaitSeconds(0.65);
    if (oh_no) oh_no->Play();
    if (chances <= 0)
        if (auto* c = Controller()) c->level_fail_dailoug(2);
    StartRoutine(after_answer());
}

Routine quiz_mechanism::after_answer() {
    co_await WaitSeconds(2);
    SetShown(duster_anim, true);
    // The board must be hidden before count advances, since count is what selects it.
    if (size_t(count) < questions.size()) SetShown(questions[size_t(count)], false);
    co_await WaitSeconds(3);
    SetShown(duster_anim, false);
    ++count;
    StartRoutine(wait());
}

}  // namespace tabby::game

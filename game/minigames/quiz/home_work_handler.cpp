/*
 * Turns one option number into a question and a right or wrong answer, then changes that
 * question's buttons. List lookups go through Entry, which gives null for a short list or an empty
 * slot, so incomplete data loses one effect while the rest still happens.
 */
#include "game/minigames/quiz/home_work_handler.h"

#include "engine/core/log.h"
#include "engine/ui/image.h"
#include "game/level/gameplay_script_handler.h"
#include "game/minigames/quiz/quiz_common.h"

namespace tabby::game {

namespace {
constexpr int kQuestions = 3;

// Entry `i` of a list, or null (reported once) when the list is too short.
template <class T>
T* Entry(const std::vector<Ref<T>>& list, int i, const char* name, bool& reported) {
    // The callers pass 0 to 2, so the cast cannot wrap. They also share one `reported` flag, so a
    // single report stands for all four lists.
    if (size_t(i) < list.size() && list[size_t(i)]) return list[size_t(i)].get();
    ReportMissing("HomeWorkHandler", name, i, reported);
    return nullptr;
}

void ShowMarked(Button* button, Sprite* look) {
    // Either argument can be null, since both come from Entry.
    if (!button || !look) return;
    if (auto* image = button->GetComponent<Image>()) image->overrideSprite = Ref<Sprite>(look);
}
}  // namespace

void HomeWorkHandler::CompareAnswer(int value) {
    Log("value =" + std::to_string(value));
    if (value >= kQuestions && value < 2 * kQuestions) {
        // Wrong answers are numbered 3 to 5, so option 4 belongs to question 1.
        const int q = value - kQuestions;
        ShowMarked(Entry(WrongButtons, q, "WrongButtons", reported_),
                   Entry(WrongTextures, q, "WrongTextures", reported_));
        Log("wrong value =" + std::to_string(value));
    } else if (value >= 0 && value < kQuestions) {
        ShowMarked(Entry(RightButtons, value, "RightButtons", reported_),
                   Entry(RightTexture, value, "RightTexture", reported_));
        if (Button* wrong = Entry(WrongButtons, value, "WrongButtons", reported_)) wrong->interactable = false;
    }
    // Outside both branches, so even a number beyond 0 to 5 brings up the button.
    SetShown(Ok_Button, true);
}

void HomeWorkHandler::Complete_Pressed() {
    if (auto* c = Gameplay_Script_Handler::gsh.get()) c->level_complete_dailoug(2);
    SetShown(mStudyCanvas, false);
}

}  // namespace tabby::game

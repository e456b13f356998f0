/*
 * Counts hits for one task and redraws its row. OnExecute changes the state and ends in SetUI,
 * which only draws, so SetUI can be called at any time.
 */
#include "game/level/task_model.h"

#include "game/level/level_model_destruction.h"

namespace tabby::game {

void Task_Model::OnExecute() {
    if (isCompleted) return;
    ++currentTask;
    // Equality is enough because the count rises by one and the guard above stops it once
    // complete: with a Target of 3, the third hit completes the task.
    if (currentTask == Target) {
        // Set before CheckLevelComplete below, so that this task already counts as done there.
        isCompleted = true;
        if (objective && objective->objectiveStatus) objective->objectiveStatus->gameObject()->SetActive(true);
        Level_Model_Destruction* def = owner ? owner.get() : Level_Model_Destruction::instance.get();
        if (def) def->CheckLevelComplete();
    }
    SetUI();
}

void Task_Model::SetUI() {
    if (!objective) return;
    if (objective->objectiveProgressText)
        objective->objectiveProgressText->text = std::to_string(currentTask) + "/" + std::to_string(Target);
    // A target of 0 is a content error (see the content check); draw it full rather than NaN.
    if (objective->objectiveProgressFiller)
        objective->objectiveProgressFiller->SetFillAmount(Target > 0 ? float(currentTask) / float(Target) : 1.f);
    if (objective->objectiveStatus) objective->objectiveStatus->gameObject()->SetActive(isCompleted);
}

}  // namespace tabby::game

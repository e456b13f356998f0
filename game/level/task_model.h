// Task_Model: one destruction task of a level (a kind of object and a number of hits), listed
// in a Level_Model_Destruction. A plain record; its row in the task list is `objective`.
#pragma once
#include <string>

#include "engine/core/game_object.h"
#include "engine/core/reflect.h"
#include "game/level/objective.h"
#include "game/level/task_type.h"

namespace tabby::game {

class Level_Model_Destruction;

struct Task_Model {
    Task_Type taskType = Task_Type::Break_Boxes;
    bool isCompleted = false;
    int Target = 1;       // hits that complete the task
    int currentTask = 0;  // hits so far
    std::string objectiveText;
    Ref<Objective> objective;    // the row showing this task, set when the list is built
    Ref<GameObject> TaskObject;  // activated when the level starts (the objects to break)

    // One hit: counts unless complete; the hit that reaches Target completes the task and
    // asks the owning definition whether the level is complete. The row is refreshed.
    void OnExecute();
    // Refreshes the row: progress text, fill amount and done mark.
    void SetUI();

    // The definition whose list holds this task (set by the definition; not content).
    Ref<Level_Model_Destruction> owner;

    TABBY_STRUCT(Task_Model, FIELDS(taskType, isCompleted, Target, currentTask, objectiveText, objective, TaskObject))
};

}  // namespace tabby::game

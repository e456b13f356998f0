// EventManager: the process-wide notification raised when a destruction level starts, with the
// list of its tasks (the task list builds its rows from it).
#pragma once
#include <vector>

#include "game/core/notification.h"
#include "game/level/task_model.h"

namespace tabby::game {

class EventManager {
public:
    static inline Notification<std::vector<Task_Model*>&> onObjectiveInitialized;
    // Calls the subscribers in subscription order, when there are any.
    static void DoFireObjectiveInitializedEvent(std::vector<Task_Model*>& objective) {
        onObjectiveInitialized.Raise(objective);
    }
};

}  // namespace tabby::game

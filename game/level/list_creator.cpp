/*
 * Rebuilds the task rows at each announcement of objectives. The subscription lasts from
 * `OnEnable` to `OnDisable`, so the list must be enabled before a level announces its tasks.
 * `ShowObjectives` removes the old rows, then makes new ones and links each task to its own row.
 */
#include "game/level/list_creator.h"

#include "engine/core/world.h"
#include "game/level/event_manager.h"
#include "game/level/gameplay_script_handler.h"

namespace tabby::game {

void ListCreator::OnEnable() {
    Ref<ListCreator> self(this);
    subscription_ = EventManager::onObjectiveInitialized.Subscribe([self](std::vector<Task_Model*>& tasks) {
        if (self) self->ShowObjectives(tasks);
    });
}

void ListCreator::OnDisable() {
    EventManager::onObjectiveInitialized.Unsubscribe(subscription_);
    subscription_ = 0;
}

void ListCreator::ShowObjectives(std::vector<Task_Model*>& objectives) {
    numberOfItems = int(objectives.size());
    auto* c = Gameplay_Script_Handler::gsh.get();
    if (c) {
        // Rows are recorded on the controller, which is where the next announcement finds the old
        // ones to destroy.
        for (auto& row : c->taskclone)
            if (row) Destroy(row.get());
        c->taskclone.clear();
    }
    if (!item) return;
    for (Task_Model* task : objectives) {
        GameObject* row = Instantiate(item.get(), Vec3(0, 0, 0), QuatIdentity());
        if (!row) continue;
        if (content) row->transform()->SetParent(content->transform(), true);
        row->transform()->setLocalScale(Vec3(1, 1, 1));
        auto* rowObjective = row->GetComponent<Objective>();
        if (rowObjective && rowObjective->objectiveText)
            rowObjective->objectiveText->SetLocalizedText(task->objectiveText);
        task->objective = Ref<Objective>(rowObjective);
        if (c) c->taskclone.push_back(Ref<GameObject>(row));
        // Comes after the link is set, since until then the task still holds its former
        // `objective`.
        task->SetUI();
    }
}

}  // namespace tabby::game

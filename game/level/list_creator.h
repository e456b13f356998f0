// ListCreator: builds the rows of the destruction task list when a level's tasks are announced
// (EventManager::onObjectiveInitialized), one copy of `item` per task under `content`.
//
// Designer-set fields:
//   item       row template (an object with an Objective)
//   content    container the rows go into
//   SpawnPoint, obj: content only
#pragma once
#include <cstdint>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/game_object.h"
#include "game/level/task_model.h"

namespace tabby::game {

class ListCreator : public Behaviour {
public:
    Ref<Transform> SpawnPoint;
    Ref<GameObject> item;
    Ref<GameObject> content;
    int numberOfItems = 3;
    std::vector<Ref<GameObject>> obj;

    void ShowObjectives(std::vector<Task_Model*>& objectives);

    void OnEnable() override;
    void OnDisable() override;

    TABBY_COMPONENT(ListCreator, FIELDS(SpawnPoint, item, content, numberOfItems, obj))

private:
    uint64_t subscription_ = 0;
};

}  // namespace tabby::game

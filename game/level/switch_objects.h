// Helpers of the level components that switch authored objects: each object that is set (and
// not being destroyed) is switched; empty entries are passed over.
#pragma once
#include <vector>

#include "engine/core/game_object.h"

namespace tabby::game {

// Switches `o` when it is set.
inline void SetActiveIfSet(const Ref<GameObject>& o, bool active) {
    if (GameObject* g = o.get(); g && !g->IsDestroyPending()) g->SetActive(active);
}

// Switches every entry of `list` that is set.
inline void SetAllActive(const std::vector<Ref<GameObject>>& list, bool active) {
    for (const auto& o : list) SetActiveIfSet(o, active);
}

}  // namespace tabby::game

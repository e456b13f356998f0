// Contact tests shared by the trigger reactions of the scenes.
#pragma once
#include "engine/physics/collider.h"

namespace tabby::game {

inline bool IsPlayer(const Collider* other) { return other && other->CompareTag("Player"); }

// Sets the active flag of every object of a list that still exists.
template <class List>
void SetAllActive(const List& objects, bool on) {
    for (auto& o : objects)
        if (o) o->SetActive(on);
}

}  // namespace tabby::game

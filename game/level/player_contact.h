// The player test of the level triggers: a collider whose object is tagged "Player".
#pragma once
#include "engine/physics/collider.h"

namespace tabby::game {

inline bool IsPlayerContact(const Collider* other) { return other && other->CompareTag("Player"); }

}  // namespace tabby::game

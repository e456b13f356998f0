// Which behaviours take pointer events, and delivering an event to an object's behaviours.
// Drawing and layout components (graphics, canvases, canvas groups, renderers, cameras,
// lights) never handle pointer events, so a press on a label inside a button reaches the
// button.
#pragma once
#include <functional>

#include "engine/core/game_object.h"

namespace tabby {

bool HandlesPointer(const Behaviour* b);
// The nearest object from `hit` upwards with a behaviour that takes pointer events, or null.
GameObject* PointerHandlerOf(GameObject* hit);
// Calls `fn` on every enabled-and-active behaviour of `go` (a snapshot, so callbacks may add
// components or deactivate the object safely).
void ForEachLiveBehaviour(GameObject* go, const std::function<void(Behaviour&)>& fn);

}  // namespace tabby

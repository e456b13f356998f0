/*
 * Keeps canvases in the order they were added, each at most once; adding one again leaves its
 * place unchanged.
 */
#include "engine/ui/canvas_registry.h"

#include <algorithm>

#include "engine/ui/canvas.h"

namespace tabby {

void CanvasRegistry::Add(Canvas* c) {
    if (std::find(canvases_.begin(), canvases_.end(), c) == canvases_.end()) canvases_.push_back(c);
}

void CanvasRegistry::Remove(Canvas* c) {
    canvases_.erase(std::remove(canvases_.begin(), canvases_.end(), c), canvases_.end());
}

// Reads the owner of each listed canvas, so those canvases must still be alive when this runs.
void CanvasRegistry::OnObjectRemoved(GameObject* go) {
    canvases_.erase(
        std::remove_if(canvases_.begin(), canvases_.end(), [go](Canvas* c) { return c->gameObject() == go; }),
        canvases_.end());
}

}  // namespace tabby

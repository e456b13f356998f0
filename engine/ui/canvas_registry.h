// CanvasRegistry: the enabled canvases of a world in the order they were enabled, so pointer
// routing finds the interfaces without searching the objects.
#pragma once
#include <vector>

#include "engine/core/world.h"

namespace tabby {

class Canvas;

class CanvasRegistry : public WorldSystem {
public:
    void Add(Canvas* c);
    void Remove(Canvas* c);
    const std::vector<Canvas*>& canvases() const { return canvases_; }
    void OnObjectRemoved(GameObject* go) override;

private:
    std::vector<Canvas*> canvases_;
};

}  // namespace tabby

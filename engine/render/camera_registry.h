// CameraRegistry: the enabled cameras of a world, in the order they were enabled, so
// Camera::main() needs no search through the objects.
#pragma once
#include <vector>

#include "engine/core/world.h"

namespace tabby {

class Camera;

class CameraRegistry : public WorldSystem {
public:
    void Add(Camera* c);
    void Remove(Camera* c);
    const std::vector<Camera*>& cameras() const { return cameras_; }
    void OnObjectRemoved(GameObject* go) override;

private:
    std::vector<Camera*> cameras_;
};

}  // namespace tabby

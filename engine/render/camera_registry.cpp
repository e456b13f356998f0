/*
 * Keeps one world's cameras as pointers it does not own, each at most once. Removing by camera or
 * by object leaves the order of the rest unchanged.
 */
#include "engine/render/camera_registry.h"

#include <algorithm>

#include "engine/render/camera.h"

namespace tabby {

void CameraRegistry::Add(Camera* c) {
    if (std::find(cameras_.begin(), cameras_.end(), c) == cameras_.end()) cameras_.push_back(c);
}

void CameraRegistry::Remove(Camera* c) {
    cameras_.erase(std::remove(cameras_.begin(), cameras_.end(), c), cameras_.end());
}

void CameraRegistry::OnObjectRemoved(GameObject* go) {
    cameras_.erase(std::remove_if(cameras_.begin(), cameras_.end(), [go](Camera* c) { return c->gameObject() == go; }),
                   cameras_.end());
}

}  // namespace tabby

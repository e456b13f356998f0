// EnabledRegistry<T>: the enabled components of one kind in a world, in the order they were
// enabled, so the systems that need them (the main camera, pointer routing, drawing) never
// search the objects. A component enlists itself in OnEnable and leaves in OnDisable:
//
//   void Camera::OnEnable() { CameraRegistry::Enlist(this); }
//   void Camera::OnDisable() { CameraRegistry::Delist(this); }
//   for (Camera* c : world.FindSystem<CameraRegistry>()->items()) ...
//
// An object removed from the world leaves with all its components, whatever their state.
#pragma once
#include <algorithm>
#include <vector>

#include "engine/core/game_object.h"
#include "engine/core/world.h"

namespace tabby {

template <class T>
class EnabledRegistry : public WorldSystem {
public:
    // Adds `c` to its world's registry (made on first use); nothing outside a world.
    static void Enlist(T* c) {
        if (World* w = c->gameObject()->world()) w->template GetSystem<EnabledRegistry>()->Add(c);
    }
    static void Delist(T* c) {
        if (World* w = c->gameObject()->world())
            if (auto* reg = w->template FindSystem<EnabledRegistry>()) reg->Remove(c);
    }

    void Add(T* c) {
        if (std::find(items_.begin(), items_.end(), c) == items_.end()) items_.push_back(c);
    }
    void Remove(T* c) { std::erase(items_, c); }
    const std::vector<T*>& items() const { return items_; }
    void OnObjectRemoved(GameObject* go) override {
        std::erase_if(items_, [go](T* c) { return c->gameObject() == go; });
    }

private:
    std::vector<T*> items_;
};

}  // namespace tabby

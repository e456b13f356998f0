// FindOrCreateInstance: the lookup of a shared manager that may be asked for before any scene
// made one: the published instance; else the first one found in the current world (which then
// becomes the instance); else a new object named `objectName` carrying a new one.
#pragma once
#include "engine/core/single_instance.h"
#include "engine/core/world.h"

namespace tabby {

template <class T>
T* FindOrCreateInstance(SingleInstance<T>& instance, const char* objectName) {
    if (T* t = instance.get()) return t;
    World* w = World::Current();
    if (!w) return nullptr;
    if (T* found = w->FindObjectOfType<T>()) {
        instance = found;
        return found;
    }
    // A new one claims the instance itself when it wakes.
    T* made = w->CreateObject(objectName)->template AddComponent<T>();
    if (!instance) instance = made;
    return made;
}

}  // namespace tabby

// ObjectSpawner1: each time its object becomes active, makes a copy of `objectToSpawn` as its
// child, at its own place and rotation (local position and rotation zero).
#pragma once
#include "engine/core/component.h"
#include "engine/core/game_object.h"

namespace tabby::game {

class ObjectSpawner1 : public Behaviour {
public:
    Ref<GameObject> objectToSpawn;

    void OnEnable() override;

    TABBY_COMPONENT(ObjectSpawner1, FIELDS(objectToSpawn))
};

}  // namespace tabby::game

// objects_on_off: when the player enters its trigger volume, switches on every object of
// `object_on` and off every object of `object_off` (each time the player enters).
#pragma once
#include <vector>

#include "engine/core/component.h"
#include "engine/core/game_object.h"

namespace tabby::game {

class objects_on_off : public Behaviour {
public:
    std::vector<Ref<GameObject>> object_on;
    std::vector<Ref<GameObject>> object_off;

    void OnTriggerEnter(Collider* other) override;

    TABBY_COMPONENT(objects_on_off, FIELDS(object_on, object_off))
};

}  // namespace tabby::game

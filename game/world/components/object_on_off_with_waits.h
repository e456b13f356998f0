// object_on_off_with_waits: each time its object becomes active, walks through `waits`: after
// waits[k] more seconds, objects_to_on[k] is switched on and objects_to_off[k] off, where those
// entries exist (the object lists may be shorter than the waits).
#pragma once
#include <vector>

#include "engine/core/component.h"
#include "engine/core/game_object.h"

namespace tabby::game {

class object_on_off_with_waits : public Behaviour {
public:
    std::vector<Ref<GameObject>> objects_to_on;
    std::vector<Ref<GameObject>> objects_to_off;
    std::vector<float> waits;

    void OnEnable() override;

    TABBY_COMPONENT(object_on_off_with_waits, FIELDS(objects_to_on, objects_to_off, waits))

private:
    Routine Steps();
};

}  // namespace tabby::game

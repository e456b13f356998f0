// Change_parent: each time its object becomes active, moves it `delay` seconds later under
// `new_parent` (or to the scene root when none is set), keeping its place in the world.
#pragma once
#include "engine/core/component.h"

namespace tabby::game {

class Change_parent : public Behaviour {
public:
    float delay = 0;
    Ref<Transform> new_parent;

    void OnEnable() override;

    TABBY_COMPONENT(Change_parent, FIELDS(delay, new_parent))

private:
    Routine Reparent();
};

}  // namespace tabby::game

// lookAt: keeps its object turned towards `target` (a head following the cat, a sign facing the
// camera).
#pragma once
#include "engine/core/component.h"

namespace tabby::game {

class lookAt : public Behaviour {
public:
    Ref<Transform> target;

    void Update() override;

    TABBY_COMPONENT(lookAt, FIELDS(target))
};

}  // namespace tabby::game

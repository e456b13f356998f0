// DoorsOpening: kept by the house scenes as the shared door handle (`instance`, the one created
// last); opening a door is done by each door's own animator, so open_door() has nothing to do.
#pragma once
#include "engine/core/component.h"

namespace tabby::game {

class DoorsOpening : public Behaviour {
public:
    static inline Ref<DoorsOpening> instance;

    void open_door() {}

    void Awake() override { instance = Ref<DoorsOpening>(this); }

    TABBY_COMPONENT(DoorsOpening, METHODS(open_door))
};

}  // namespace tabby::game

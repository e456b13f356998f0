// DestroyPlantTrigger: a plant that is trampled once. Anything entering its trigger volume makes
// its box collider turn off 2 s later, so it reacts no more.
#pragma once
#include "engine/core/component.h"

namespace tabby::game {

class DestroyPlantTrigger : public Behaviour {
public:
    void OnTriggerEnter(Collider* other) override;

    TABBY_COMPONENT(DestroyPlantTrigger)

private:
    Routine Settle();
};

}  // namespace tabby::game

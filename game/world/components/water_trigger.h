// WaterTrigger: a puddle or hose the cat runs into: its own mesh hides, the gameplay
// controller's movement controls go away, and the `SprayWater` effect starts.
#pragma once
#include "engine/core/component.h"
#include "engine/core/game_object.h"

namespace tabby::game {

class WaterTrigger : public Behaviour {
public:
    Ref<GameObject> SprayWater;

    void OnTriggerEnter(Collider* other) override;

    TABBY_COMPONENT(WaterTrigger, FIELDS(SprayWater))
};

}  // namespace tabby::game

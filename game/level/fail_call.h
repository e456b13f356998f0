// fail_call: a place the cat must not reach (a pond, a road). When the player enters its volume
// it shows `lose` (what went wrong) and fails the level; it reacts every time, and the gameplay
// controller settles the level once.
//
// Designer-set fields:
//   lose  shown when the player enters (optional)
#pragma once
#include "engine/core/component.h"
#include "engine/core/game_object.h"

namespace tabby::game {

class fail_call : public Behaviour {
public:
    Ref<GameObject> lose;

    void OnTriggerEnter(Collider* other) override;

    TABBY_COMPONENT(fail_call, FIELDS(lose))
};

}  // namespace tabby::game

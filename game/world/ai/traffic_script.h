// TrafficScript: stops a vehicle while the player stands in front of it. Its trigger volume
// (on the same object) lies ahead of the vehicle; when a collider tagged "Player" enters it,
// every mover in `wheels` (the vehicle's drive along its road and the wheels' spin) is
// disabled, and when the player leaves they are all enabled again. Movers that are gone are
// skipped.
#pragma once
#include <vector>

#include "engine/core/component.h"

namespace tabby::game {

class TrafficScript : public Behaviour {
public:
    std::vector<Ref<Behaviour>> wheels;

    void OnTriggerEnter(Collider* other) override;
    void OnTriggerExit(Collider* other) override;

    TABBY_COMPONENT(TrafficScript, FIELDS(wheels))

private:
    void SetMoving(bool on);
};

}  // namespace tabby::game

// checkPointIActive: one checkpoint of a drive. When the player (the car) passes it, the route
// (`CAR`, the checkPointManger found among its parents when it is created) hears of it and the
// checkpoint switches itself off.
#pragma once
#include "engine/core/component.h"
#include "game/level/check_point_manger.h"

namespace tabby::game {

class checkPointIActive : public Behaviour {
public:
    Ref<checkPointManger> CAR;

    void Awake() override;
    void OnTriggerEnter(Collider* other) override;

    TABBY_COMPONENT(checkPointIActive, FIELDS(CAR))
};

}  // namespace tabby::game

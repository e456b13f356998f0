// Move: swings its object along the world z axis between `min` and `max` (a ride's car, a
// ferry) in steps taken `speed` times per second whatever the frame rate: at each step z
// becomes min + |sin(1.5 t) x (max - min)| for the game time t, x and y staying at the place
// the object started from. A speed of 0 or below holds it still (reported once).
#pragma once
#include "engine/core/component.h"

namespace tabby::game {

class Move : public Behaviour {
public:
    float speed = 10;
    float min = -15;
    float max = 15;
    Vec3 pos{0, 0, 0};
    float waitTime = 0;
    float timer = 0;
    float addedSpeed = 0;

    void Start() override;
    void Update() override;

    TABBY_COMPONENT(Move, FIELDS(speed, min, max, pos, waitTime, timer, addedSpeed))

private:
    bool reported_ = false;
};

}  // namespace tabby::game

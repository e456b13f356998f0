// AutoMoveAndRotate: moves and turns its object at a steady rate every frame, in its own axes
// or in world axes (a car's drive, a wheel's spin, a fan). Disabling it stops the motion where
// the object is; enabling it goes on from there.
#pragma once
#include "engine/core/component.h"

namespace tabby {

class AutoMoveAndRotate : public Behaviour {
public:
    Vec3 moveUnitsPerSecond{0, 0, 0};
    bool moveInSelfSpace = true;  // false: world axes
    Vec3 rotateDegreesPerSecond{0, 0, 0};
    bool rotateInSelfSpace = true;
    bool ignoreTimescale = false;  // real time instead of game time

    void Update() override;

    TABBY_COMPONENT_OF(AutoMoveAndRotate, Behaviour,
                       FIELDS(moveUnitsPerSecond, moveInSelfSpace, rotateDegreesPerSecond, rotateInSelfSpace,
                              ignoreTimescale))
};

}  // namespace tabby

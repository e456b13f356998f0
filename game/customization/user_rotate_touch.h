// UserRotateTouch: turns its object by dragging, for the cat on the character page's turntable.
// Every frame, for each touch: logs "Touching at: " and the position; a moving touch logs
// "Touch phase Moved" and turns the object about the world axes by (vertical movement x
// `rotationRate`, -horizontal movement x `rotationRate`, 0) degrees; a new touch logs "Touch
// phase began at: " and the position, an ended one "Touch phase Ended". On a desktop without
// touches, a drag with the left mouse button counts as one touch.
//
// Designer-set field: rotationRate (degrees per pixel of movement, 10 unless content says).
#pragma once
#include "engine/core/component.h"
#include "engine/core/math.h"
#include "engine/input/touch.h"

namespace tabby::game {

class UserRotateTouch : public Behaviour {
public:
    float rotationRate = 10;

    void Update() override;

    TABBY_COMPONENT(UserRotateTouch, FIELDS(rotationRate))

private:
    void Handle(const Touch& t);
    bool MouseTouch(Touch& out);  // the left-button drag as a touch; false when there is none
    Vec2 lastMouse_{0, 0};
};

}  // namespace tabby::game

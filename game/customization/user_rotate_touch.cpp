/*
 * Turns an object by dragging. Update() passes each touch to Handle(), which logs it and rotates
 * on movement; without touches, MouseTouch() builds a touch from the left button, using the last
 * mouse position to work out the movement.
 */
#include "game/customization/user_rotate_touch.h"

#include <cstdio>
#include <string>

#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/input/input.h"

namespace tabby::game {

namespace {
std::string Position(Vec2 p) {
    char buf[64];
    std::snprintf(buf, sizeof buf, "(%.1f, %.1f)", p.x, p.y);
    return buf;
}
}  // namespace

void UserRotateTouch::Update() {
    const int n = Input::touchCount();
    for (int i = 0; i < n; ++i) Handle(Input::GetTouch(i));
    Touch mouse;
    // The mouse is read only when there are no touches, so one drag is not applied twice.
    if (n == 0 && MouseTouch(mouse)) Handle(mouse);
}

bool UserRotateTouch::MouseTouch(Touch& out) {
    const Vec2 at = Input::mousePosition();
    out.fingerId = -1;
    out.position = at;
    if (Input::GetMouseButtonDown(0)) {
        out.phase = TouchPhase::Began;
    } else if (Input::GetMouseButtonUp(0)) {
        out.phase = TouchPhase::Ended;
        out.deltaPosition = at - lastMouse_;
    } else if (Input::GetMouseButton(0)) {
        out.deltaPosition = at - lastMouse_;
        out.phase = out.deltaPosition == Vec2(0, 0) ? TouchPhase::Stationary : TouchPhase::Moved;
    } else {
        return false;
    }
    // Kept from the press onwards, so the first movement is measured from where the button went
    // down.
    lastMouse_ = at;
    return true;
}

void UserRotateTouch::Handle(const Touch& t) {
    Log("Touching at: " + Position(t.position));
    if (t.phase == TouchPhase::Moved) {
        Log("Touch phase Moved");
        // The axes are swapped: a movement of (3, -2) at rate 10 turns by -20 degrees about x and
        // -30 about y.
        transform()->Rotate(Vec3(t.deltaPosition.y * rotationRate, -t.deltaPosition.x * rotationRate, 0),
                            /*worldSpace=*/true);
    }
    if (t.phase == TouchPhase::Began) Log("Touch phase began at: " + Position(t.position));
    if (t.phase == TouchPhase::Ended) Log("Touch phase Ended");
}

}  // namespace tabby::game

// PointerEventData: what a pointer event handler is told (position, movement, the object the
// press began on, which pointer).
#pragma once
#include "engine/core/fwd.h"
#include "engine/core/math.h"
#include "engine/core/object.h"

namespace tabby {

enum class PointerButton { Left = 0, Right = 1, Middle = 2 };

struct PointerEventData {
    int pointerId = -1;  // -1 the mouse, else the touch finger id
    PointerButton button = PointerButton::Left;
    Vec2 position{0, 0};  // screen pixels, lower left origin
    Vec2 delta{0, 0};     // movement since the last event of this pointer
    Vec2 pressPosition{0, 0};
    Ref<GameObject> pointerPress;  // the object that received the press (and gets the release)
    Ref<GameObject> pointerEnter;  // the object the pointer is over
    Ref<GameObject> pointerDrag;   // the object receiving drags
    bool dragging = false;
    bool eligibleForClick = false;
    int clickCount = 0;
    bool isWorldObject = false;  // true when the target is a 3D object or a world sprite
};

}  // namespace tabby

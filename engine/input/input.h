// Input: what game code reads about keys, touches, the pointer and axes in the current frame.
// State changes once per frame, in the input phase (see InputSystem); a key is "down" only in
// the frame it was pressed and "up" only in the frame it was released.
//
// Axes: "Horizontal"/"Vertical" come from the on-screen stick while it is held, else from
// A/D/W/S and the arrow keys (-1, 0 or 1), plus values injected for the frame; both are kept in
// -1..1. "Mouse X"/"Mouse Y" are look movements of this frame: injected values plus the mouse
// movement in pixels times InputSystem::lookSensitivity.
#pragma once
#include <string>

#include "engine/input/key_code.h"
#include "engine/input/touch.h"

namespace tabby {

class Input {
public:
    static bool GetKeyDown(KeyCode k);
    static bool GetKey(KeyCode k);
    static bool GetKeyUp(KeyCode k);
    static bool GetMouseButtonDown(int button);
    static bool GetMouseButton(int button);
    static bool GetMouseButtonUp(int button);
    static Vec2 mousePosition();
    static int touchCount();
    // Touch `i` of this frame; a default touch (with an error line) when out of range.
    static Touch GetTouch(int i);
    static float GetAxis(const std::string& name);
    static float GetAxisRaw(const std::string& name) { return GetAxis(name); }
    static bool anyKey();
    static bool anyKeyDown();
    static inline bool multiTouchEnabled = true;
};

}  // namespace tabby

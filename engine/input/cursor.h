// Cursor: what the game asks of the desktop pointer. Locked keeps it at the window's centre and
// hidden, and turns all mouse movement into look input; the window front end applies it each
// frame. It means nothing on a touch screen or in a headless run.
#pragma once

namespace tabby {

enum class CursorLockMode { None, Locked };

struct Cursor {
    static inline CursorLockMode lockState = CursorLockMode::None;
    static inline bool visible = true;
};

}  // namespace tabby

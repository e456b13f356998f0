// KeyCode: keyboard keys and mouse buttons. Escape is also the device's Back key.
#pragma once
#include <string>

namespace tabby {

enum class KeyCode : int {
    None = 0,
    Backspace,
    Tab,
    Return,
    Escape,
    Space,
    Delete,
    UpArrow,
    DownArrow,
    RightArrow,
    LeftArrow,
    Alpha0,
    Alpha1,
    Alpha2,
    Alpha3,
    Alpha4,
    Alpha5,
    Alpha6,
    Alpha7,
    Alpha8,
    Alpha9,
    A,
    B,
    C,
    D,
    E,
    F,
    G,
    H,
    I,
    J,
    K,
    L,
    M,
    N,
    O,
    P,
    Q,
    R,
    S,
    T,
    U,
    V,
    W,
    X,
    Y,
    Z,
    LeftShift,
    RightShift,
    LeftControl,
    RightControl,
    LeftAlt,
    RightAlt,
    F1,
    F2,
    F3,
    F4,
    F5,
    F6,
    F7,
    F8,
    F9,
    F10,
    F11,
    F12,
    Mouse0,
    Mouse1,
    Mouse2,
    Count
};

constexpr int kKeyCount = int(KeyCode::Count);

// The key's name as scripts write it ("Escape", "A", "Alpha1", "Mouse0"), and back.
const char* KeyName(KeyCode k);
// KeyCode::None when the name is unknown.
KeyCode KeyFromName(const std::string& name);

}  // namespace tabby

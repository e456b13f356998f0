#include "engine/input/key_code.h"

namespace tabby {

namespace {
const char* const kNames[kKeyCount] = {
    "None",       "Backspace",   "Tab",
    "Return",     "Escape",      "Space",
    "Delete",     "UpArrow",     "DownArrow",
    "RightArrow", "LeftArrow",   "Alpha0",
    "Alpha1",     "Alpha2",      "Alpha3",
    "Alpha4",     "Alpha5",      "Alpha6",
    "Alpha7",     "Alpha8",      "Alpha9",
    "A",          "B",           "C",
    "D",          "E",           "F",
    "G",          "H",           "I",
    "J",          "K",           "L",
    "M",          "N",           "O",
    "P",          "Q",           "R",
    "S",          "T",           "U",
    "V",          "W",           "X",
    "Y",          "Z",           "LeftShift",
    "RightShift", "LeftControl", "RightControl",
    "LeftAlt",    "RightAlt",    "F1",
    "F2",         "F3",          "F4",
    "F5",         "F6",          "F7",
    "F8",         "F9",          "F10",
    "F11",        "F12",         "Mouse0",
    "Mouse1",     "Mouse2",
};
}  // namespace

const char* KeyName(KeyCode k) {
    int i = int(k);
    return (i >= 0 && i < kKeyCount) ? kNames[i] : "None";
}

KeyCode KeyFromName(const std::string& name) {
    for (int i = 1; i < kKeyCount; ++i)
        if (name == kNames[i]) return KeyCode(i);
    return KeyCode::None;
}

}  // namespace tabby

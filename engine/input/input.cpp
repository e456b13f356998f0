/*
 * Answers game code's questions about the current frame by passing them to the InputSystem of the
 * current world, looked up anew on each call. With no such system the answers are neutral: false,
 * zero or a default touch. Mouse buttons have no path of their own; they are asked for as key
 * codes.
 */
#include "engine/input/input.h"

#include "engine/core/log.h"
#include "engine/input/input_system.h"

namespace tabby {

namespace {
// Button 1 becomes Mouse1, for example; a number outside 0..2, such as 3 or -1, becomes None.
KeyCode mouseKey(int button) {
    switch (button) {
        case 0:
            return KeyCode::Mouse0;
        case 1:
            return KeyCode::Mouse1;
        case 2:
            return KeyCode::Mouse2;
        default:
            return KeyCode::None;
    }
}
}  // namespace

bool Input::GetKeyDown(KeyCode k) {
    auto* s = InputSystem::Current();
    return s && s->GetKeyDown(k);
}
bool Input::GetKey(KeyCode k) {
    auto* s = InputSystem::Current();
    return s && s->GetKey(k);
}
bool Input::GetKeyUp(KeyCode k) {
    auto* s = InputSystem::Current();
    return s && s->GetKeyUp(k);
}
bool Input::GetMouseButtonDown(int b) { return GetKeyDown(mouseKey(b)); }
bool Input::GetMouseButton(int b) { return GetKey(mouseKey(b)); }
bool Input::GetMouseButtonUp(int b) { return GetKeyUp(mouseKey(b)); }

Vec2 Input::mousePosition() {
    auto* s = InputSystem::Current();
    return s ? s->mousePosition() : Vec2(0, 0);
}

int Input::touchCount() {
    auto* s = InputSystem::Current();
    return s ? int(s->touches().size()) : 0;
}

Touch Input::GetTouch(int i) {
    auto* s = InputSystem::Current();
    // The index is checked before the cast to size_t below, which would turn -1 into a huge
    // position.
    if (!s || i < 0 || i >= int(s->touches().size())) {
        LogError("Input.GetTouch: no touch with index " + std::to_string(i));
        return Touch{};
    }
    return s->touches()[size_t(i)];
}

float Input::GetAxis(const std::string& name) {
    auto* s = InputSystem::Current();
    return s ? s->GetAxis(name) : 0.0f;
}

bool Input::anyKey() {
    auto* s = InputSystem::Current();
    return s && s->anyKey();
}

bool Input::anyKeyDown() {
    auto* s = InputSystem::Current();
    return s && s->anyKeyDown();
}

}  // namespace tabby

/*
 * Runs onRelease once for a held press, on pointer up or disabling, whichever comes first; held_
 * silences the later one.
 */
#include "game/minigames/activities/hold_button.h"

namespace tabby::game {

void HoldButton::OnPointerDown(const PointerEventData&) {
    held_ = true;
    onPress.Invoke();
}

void HoldButton::OnPointerUp(const PointerEventData&) {
    if (!held_) return;
    held_ = false;
    onRelease.Invoke();
}

void HoldButton::OnDisable() {
    if (!held_) return;
    held_ = false;
    onRelease.Invoke();
}

}  // namespace tabby::game

// Helpers for the menu's lockable buttons (mode buttons and level buttons). Such a button
// object carries a Button (its interactable flag decides whether it can be pressed), an
// Animator whose enabled flag turns its attention (highlight) animation on, and a lock marker
// among its children (the mode buttons' first child, the level buttons' second).
#pragma once
#include "engine/core/game_object.h"

namespace tabby::game {

// Shows or hides child `childIndex` of `button` (nothing when there is no such child).
void SetLockMarker(GameObject* button, int childIndex, bool shown);
// Whether child `childIndex` of `button` exists and is active.
bool IsLockMarkerShown(GameObject* button, int childIndex);
// Sets the interactable flag of the button's Button.
void SetButtonInteractable(GameObject* button, bool interactable);
// Enables or disables the button's highlight animation (its Animator).
void SetHighlight(GameObject* button, bool on);
bool IsHighlighted(GameObject* button);

}  // namespace tabby::game

// Which button a game controller reaches: the buttons a player could press now (active,
// interactable, and the topmost interface element at their centre), the one the D-pad moves to,
// and the one A presses when nothing is focused (the reachable button nearest the screen's
// centre: the OK of a dialog, the Play of a menu).
#pragma once
#include "engine/core/game_object.h"

namespace tabby {

class InputSystem;

// The centre of the button's rectangle in screen pixels.
Vec2 PadButtonCentre(GameObject* button);
// `focused` while it is still reachable, else the default button; null when none is reachable.
GameObject* PadSubmitTarget(const InputSystem& input, GameObject* focused);
// The nearest reachable button from `from` (or from the default button) in direction `dir`;
// `from` when there is none that way.
GameObject* PadMoveFocus(const InputSystem& input, GameObject* from, Vec2 dir);

}  // namespace tabby

/*
 * Finds the parts of a lockable menu button and switches them, doing nothing or answering false
 * when the button, child or component is absent.
 */
#include "game/frontend/lockable_button.h"

#include "engine/anim/animator.h"
#include "engine/ui/button.h"

namespace tabby::game {

namespace {
GameObject* Child(GameObject* button, int childIndex) {
    // With a single child, index 1 gives nullptr, so the marker calls can pass a fixed index
    // without testing it.
    if (!button || childIndex < 0 || childIndex >= button->transform()->childCount()) return nullptr;
    return button->transform()->GetChild(childIndex)->gameObject();
}
}  // namespace

void SetLockMarker(GameObject* button, int childIndex, bool shown) {
    if (GameObject* marker = Child(button, childIndex)) marker->SetActive(shown);
}

bool IsLockMarkerShown(GameObject* button, int childIndex) {
    GameObject* marker = Child(button, childIndex);
    // Uses the marker's own flag, so a hidden parent page does not make a locked button look
    // unlocked.
    return marker && marker->activeSelf();
}

void SetButtonInteractable(GameObject* button, bool interactable) {
    if (!button) return;
    if (Button* b = button->GetComponent<Button>()) b->interactable = interactable;
}

void SetHighlight(GameObject* button, bool on) {
    if (!button) return;
    if (Animator* a = button->GetComponent<Animator>()) a->setEnabled(on);
}

bool IsHighlighted(GameObject* button) {
    Animator* a = button ? button->GetComponent<Animator>() : nullptr;
    return a && a->enabled();
}

}  // namespace tabby::game

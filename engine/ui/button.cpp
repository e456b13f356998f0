/*
 * Sends pointer clicks through Press, so they meet the same input check as calls from code.
 */
#include "engine/ui/button.h"

#include "engine/core/pointer_event_data.h"

namespace tabby {

bool Button::Press() {
    if (!IsInteractable()) return false;
    onClick.Invoke();
    return true;
}

void Button::OnPointerClick(const PointerEventData&) { Press(); }

}  // namespace tabby

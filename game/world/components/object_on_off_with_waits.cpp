/*
 * Runs one routine per activation, in which the length of waits alone sets the number of steps.
 */
#include "game/world/components/object_on_off_with_waits.h"

namespace tabby::game {

void object_on_off_with_waits::OnEnable() { StartRoutine(Steps()); }

Routine object_on_off_with_waits::Steps() {
    for (size_t k = 0; k < waits.size(); ++k) {
        // The waits add up: with 1 and 2, the second pair switches 3 s after activation.
        co_await WaitSeconds(waits[k]);
        if (k < objects_to_on.size() && objects_to_on[k]) objects_to_on[k]->SetActive(true);
        if (k < objects_to_off.size() && objects_to_off[k]) objects_to_off[k]->SetActive(false);
    }
}

}  // namespace tabby::game

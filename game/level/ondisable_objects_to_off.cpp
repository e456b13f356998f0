/*
 * Switches the objects on before the others off, so one listed in both ends up off, then makes the
 * calls.
 */
#include "game/level/ondisable_objects_to_off.h"

#include "game/level/switch_objects.h"

namespace tabby::game {

void ondisable_objects_to_off::CallOtherFunctions() { OtherFunctions.Invoke(); }

void ondisable_objects_to_off::OnDisable() {
    if (gameObject()->IsDestroyPending() || IsDestroyPending()) return;
    SetAllActive(objects_to_on, true);
    SetAllActive(objects_to_off, false);
    OtherFunctions.Invoke();
}

}  // namespace tabby::game

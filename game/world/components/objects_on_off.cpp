/*
 * Filters contacts by the player tag, then applies both lists at once.
 */
#include "game/world/components/objects_on_off.h"

#include "game/world/components/internal/contacts.h"

namespace tabby::game {

void objects_on_off::OnTriggerEnter(Collider* other) {
    if (!IsPlayer(other)) return;
    SetAllActive(object_on, true);
    // This runs last, so an object in both lists ends up off.
    SetAllActive(object_off, false);
}

}  // namespace tabby::game

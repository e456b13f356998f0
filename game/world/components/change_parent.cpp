/*
 * Delays a change of parent; new_parent is read after the wait, so a later assignment still
 * counts.
 */
#include "game/world/components/change_parent.h"

#include "engine/core/transform.h"

namespace tabby::game {

void Change_parent::OnEnable() { StartRoutine(Reparent()); }

Routine Change_parent::Reparent() {
    co_await WaitSeconds(delay);
    transform()->SetParent(new_parent.get(), /*keepWorld=*/true);
}

}  // namespace tabby::game

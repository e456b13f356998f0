/*
 * Starts a timed routine on activation that ends by destroying the object.
 */
#include "game/world/components/destroy_me.h"

#include "engine/core/world.h"

namespace tabby::game {

void DestroyMe::OnEnable() { StartRoutine(DestroyLater()); }

Routine DestroyMe::DestroyLater() {
    co_await WaitSeconds(duration);
    Destroy(gameObject());
}

}  // namespace tabby::game

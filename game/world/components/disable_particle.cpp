/*
 * Starts its timer from Start rather than OnEnable, so reactivating the object does not restart
 * it.
 */
#include "game/world/components/disable_particle.h"

#include "engine/core/game_object.h"

namespace tabby::game {

void DisableParticle::Start() { StartRoutine(DisableLater()); }

Routine DisableParticle::DisableLater() {
    co_await WaitSeconds(kSeconds);
    gameObject()->SetActive(false);
}

}  // namespace tabby::game

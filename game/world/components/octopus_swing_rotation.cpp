/*
 * Passes a constant z rate to SpinLocal each frame, so the turn follows game time.
 */
#include "game/world/components/octopus_swing_rotation.h"

#include "game/world/components/internal/spin.h"

namespace tabby::game {

void octopus_swing_rotation::Update() { SpinLocal(transform(), {0, 0, 45}); }

}  // namespace tabby::game

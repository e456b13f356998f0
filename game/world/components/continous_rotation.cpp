/*
 * Hands a fixed yaw rate to SpinLocal on each update.
 */
#include "game/world/components/continous_rotation.h"

#include "game/world/components/internal/spin.h"

namespace tabby::game {

void continous_rotation::Update() { SpinLocal(transform(), {0, 700, 0}); }

}  // namespace tabby::game

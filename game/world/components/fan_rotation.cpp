/*
 * Hands a fixed turn rate to SpinLocal every frame, which scales it by the frame's game time.
 */
#include "game/world/components/fan_rotation.h"

#include "game/world/components/internal/spin.h"

namespace tabby::game {

void fan_rotation::Update() { SpinLocal(transform(), {300, 0, 0}); }

}  // namespace tabby::game

// Steady turning of the scene's small motion components.
#pragma once
#include "engine/core/clock.h"
#include "engine/core/transform.h"

namespace tabby::game {

// Turns `t` about its own axes by `degreesPerSecond` for this frame's game time.
inline void SpinLocal(Transform* t, const Vec3& degreesPerSecond) { t->Rotate(degreesPerSecond * Time::deltaTime()); }

}  // namespace tabby::game

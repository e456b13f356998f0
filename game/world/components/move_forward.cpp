/*
 * Translates along z by the frame's game time, so one second of game time adds up to one unit.
 */
#include "game/world/components/move_forward.h"

#include "engine/core/clock.h"
#include "engine/core/transform.h"

namespace tabby::game {

void move_forward::Update() { transform()->Translate({0, 0, Time::deltaTime()}); }

}  // namespace tabby::game

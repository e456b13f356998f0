/*
 * Scales the step by frame time: a 0.02 s frame moves 0.11 units.
 */
#include "game/world/components/cycle_move.h"

#include "engine/core/clock.h"
#include "engine/core/transform.h"

namespace tabby::game {

void cycle_move::Update() { transform()->Translate({5.5f * Time::deltaTime(), 0, 0}, /*worldSpace=*/true); }

}  // namespace tabby::game

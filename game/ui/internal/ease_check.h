// Checks of the enumerated settings of the presets: a stored number outside the curve, loop or
// rotation lists would pick no curve at all.
#pragma once
#include "engine/tween/tween.h"
#include "game/ui/internal/preset_support.h"

namespace tabby::game::ui {

void RequireKnownEase(Ease e, const char* field, Problems& out);
void RequireKnownLoopType(LoopType t, const char* field, Problems& out);
void RequireKnownRotateMode(RotateMode m, const char* field, Problems& out);

}  // namespace tabby::game::ui

/*
 * Invokes one call list from two entries, activation and an explicit call, with no once-only
 * guard.
 */
#include "game/level/on_enable_functions.h"

namespace tabby::game {

void onEnable_functions::CallOtherFunctions() { OtherFunctions.Invoke(); }

void onEnable_functions::OnEnable() { OtherFunctions.Invoke(); }

}  // namespace tabby::game

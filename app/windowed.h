// The game in a window: the built-in (or given) content pack, the saved preferences of the
// data folder, the simulated ads on the real clock, the local analytics log.
#pragma once
#include "app/options.h"

namespace tabby::app {

int RunWindowed(const AppOptions& options);

}  // namespace tabby::app

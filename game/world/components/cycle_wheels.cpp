// Registers the component type with the engine (it has no code of its own).
#include "game/world/components/cycle_wheels.h"

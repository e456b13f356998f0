// scene_switch registers with the type registry through this unit.
#include "game/level/scene_switch.h"

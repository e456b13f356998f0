// player_switch registers with the type registry through this unit.
#include "game/level/player_switch.h"

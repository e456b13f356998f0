// pickupgift registers with the type registry through this unit.
#include "game/level/pickupgift.h"

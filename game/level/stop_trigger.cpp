// stopTrigger registers with the type registry through this unit.
#include "game/level/stop_trigger.h"

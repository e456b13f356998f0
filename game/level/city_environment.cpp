// CityEnvironment registers with the type registry through this unit.
#include "game/level/city_environment.h"

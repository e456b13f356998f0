#include "game/level/objective.h"

#include "game/level/object_type.h"

#include "engine/ui/sprite.h"

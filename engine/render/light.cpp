#include "engine/render/light.h"

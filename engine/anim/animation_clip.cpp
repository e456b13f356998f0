#include "engine/anim/animation_clip.h"

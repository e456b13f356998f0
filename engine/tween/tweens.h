// The whole tween library in one include: handles, sequences, easing, and the tweens of
// transforms, interface elements, materials and plain values, and delayed calls.
#pragma once
#include "engine/tween/ease.h"
#include "engine/tween/material_tweens.h"
#include "engine/tween/transform_tweens.h"
#include "engine/tween/tween.h"
#include "engine/tween/ui_tweens.h"
#include "engine/tween/value_tweens.h"

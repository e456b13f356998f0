// Tweens of material properties (a float such as "_Rotation", or a colour).
#pragma once
#include <string>

#include "engine/core/math.h"
#include "engine/tween/tween.h"

namespace tabby {

class Material;

Tween TweenMaterialFloat(Material* m, const std::string& property, float to, float duration);
Tween TweenMaterialColor(Material* m, const std::string& property, Color to, float duration);

}  // namespace tabby

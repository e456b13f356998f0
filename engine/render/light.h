// Light: a light source. Directional lights shine along their transform's forward.
#pragma once
#include "engine/core/component.h"
#include "engine/core/enabled_registry.h"

namespace tabby {

enum class LightType { Spot = 0, Directional = 1, Point = 2 };
enum class LightShadows { None = 0, Hard = 1, Soft = 2 };

class Light : public Behaviour {
public:
    LightType type = LightType::Directional;
    Color color = Color::White();
    float intensity = 1;
    float range = 10;      // point and spot lights
    float spotAngle = 30;  // degrees
    LightShadows shadows = LightShadows::None;
    float shadowStrength = 1;

    // Lights that are enabled and active are listed in their world's LightRegistry.
    void OnEnable() override;
    void OnDisable() override;

    TABBY_COMPONENT_OF(Light, Behaviour, FIELDS(type, color, intensity, range, spotAngle, shadows, shadowStrength))
};

// The enabled and active lights of a world.
using LightRegistry = EnabledRegistry<Light>;

}  // namespace tabby

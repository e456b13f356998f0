// RenderSettings: the look of the current world: the sky material (whose "_Rotation" turns
// the sky), the ambient light, and fog. Ambient light is flat (`ambientLight` from every side)
// or a gradient from `ambientLight` overhead to `ambientGroundColor` below (hemisphere light).
// Kept per world, so each scene setup and each test starts from the defaults; outside any
// world a process-wide fallback is used.
#pragma once
#include "engine/core/world.h"
#include "engine/render/material.h"

namespace tabby {

enum class FogMode { Linear = 1, Exponential = 2, ExponentialSquared = 3 };
enum class AmbientMode { Flat = 0, Gradient = 1 };

struct RenderSettingsState {
    Ref<Material> skybox;
    Color ambientLight{0.21f, 0.23f, 0.26f, 1};
    AmbientMode ambientMode = AmbientMode::Flat;
    Color ambientGroundColor{0.21f, 0.23f, 0.26f, 1};
    float ambientIntensity = 1;
    bool fog = false;
    Color fogColor{0.5f, 0.5f, 0.5f, 1};
    FogMode fogMode = FogMode::ExponentialSquared;
    float fogDensity = 0.01f;
    float fogStartDistance = 0;
    float fogEndDistance = 300;
};

class RenderSettings {
public:
    static Material* skybox() { return state().skybox.get(); }
    static void SetSkybox(Material* m) { state().skybox = Ref<Material>(m); }
    static Color ambientLight() { return state().ambientLight; }
    static void SetAmbientLight(const Color& c) { state().ambientLight = c; }
    // Every setting, for reading and writing (fog and the rest).
    static RenderSettingsState& state();
};

// Holds a world's render settings.
class RenderSettingsSystem : public WorldSystem {
public:
    RenderSettingsState settings;
};

}  // namespace tabby

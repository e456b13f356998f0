// SceneRenderSettings: the lighting settings a scene brings with it — the sky material, the
// ambient light (flat, or a gradient from the sky colour to the ground colour) and the fog —
// applied to RenderSettings when the scene's object wakes. A scene without one keeps the
// settings it found.
#pragma once
#include "engine/core/component.h"
#include "engine/render/material.h"
#include "engine/render/render_settings.h"

namespace tabby {

class SceneRenderSettings : public Behaviour {
public:
    Ref<Material> skybox;                        // drawn behind everything; "_Rotation" turns it
    Color ambientLight{0.21f, 0.23f, 0.26f, 1};  // flat ambient, or the sky side of the gradient
    AmbientMode ambientMode = AmbientMode::Flat;
    Color ambientGroundColor{0.21f, 0.23f, 0.26f, 1};
    bool fog = false;
    Color fogColor{0.5f, 0.5f, 0.5f, 1};
    FogMode fogMode = FogMode::Linear;
    float fogDensity = 0.01f;  // exponential modes
    float fogStartDistance = 20;
    float fogEndDistance = 120;

    void Awake() override;

    TABBY_COMPONENT_OF(SceneRenderSettings, Behaviour,
                       FIELDS(skybox, ambientLight, ambientMode, ambientGroundColor, fog, fogColor, fogMode, fogDensity,
                              fogStartDistance, fogEndDistance))
};

}  // namespace tabby

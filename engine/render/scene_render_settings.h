// SceneRenderSettings: the lighting settings a scene brings with it — the sky material and
// the ambient light — applied to RenderSettings when the scene's object wakes. A scene without
// one keeps the settings it found.
#pragma once
#include "engine/core/component.h"
#include "engine/render/material.h"

namespace tabby {

class SceneRenderSettings : public Behaviour {
public:
    Ref<Material> skybox;  // drawn behind everything; "_Rotation" turns it
    Color ambientLight{0.21f, 0.23f, 0.26f, 1};

    void Awake() override;

    TABBY_COMPONENT_OF(SceneRenderSettings, Behaviour, FIELDS(skybox, ambientLight))
};

}  // namespace tabby

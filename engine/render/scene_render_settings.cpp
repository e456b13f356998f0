#include "engine/render/scene_render_settings.h"

#include "engine/render/render_settings.h"

namespace tabby {

void SceneRenderSettings::Awake() {
    if (skybox) RenderSettings::SetSkybox(skybox.get());
    RenderSettings::SetAmbientLight(ambientLight);
}

}  // namespace tabby

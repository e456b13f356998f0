/*
 * Copies a scene's sky, ambient and fog values into the shared RenderSettings state on waking,
 * overwriting what was there.
 */
#include "engine/render/scene_render_settings.h"

#include "engine/render/render_settings.h"

namespace tabby {

void SceneRenderSettings::Awake() {
    // An unset skybox keeps the current sky; the other values are written regardless.
    if (skybox) RenderSettings::SetSkybox(skybox.get());
    RenderSettingsState& s = RenderSettings::state();
    s.ambientLight = ambientLight;
    s.ambientMode = ambientMode;
    s.ambientGroundColor = ambientGroundColor;
    s.fog = fog;
    s.fogColor = fogColor;
    s.fogMode = fogMode;
    s.fogDensity = fogDensity;
    s.fogStartDistance = fogStartDistance;
    s.fogEndDistance = fogEndDistance;
}

}  // namespace tabby

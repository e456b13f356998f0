/*
 * Looks the settings up on each call, so results follow World::Current() as it changes.
 */
#include "engine/render/render_settings.h"

namespace tabby {

RenderSettingsState& RenderSettings::state() {
    if (World* w = World::Current()) return w->GetSystem<RenderSettingsSystem>()->settings;
    static RenderSettingsState fallback;
    return fallback;
}

}  // namespace tabby

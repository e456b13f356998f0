/*
 * Recognizes OpenGL renderers that run on the processor by their name and, for those, lowers the
 * ceiling of the automatic graphics quality.
 */
#include "engine/backend/internal/software_renderer.h"

#include <epoxy/gl.h>

#include <cctype>
#include <string>

#include "engine/core/log.h"
#include "engine/render/quality_settings.h"

namespace tabby::gl {

// Matches any part of the name regardless of case; a null name counts as hardware.
bool IsSoftwareRenderer(const char* renderer) {
    if (!renderer) return false;
    std::string name(renderer);
    for (char& c : name) c = char(std::tolower(static_cast<unsigned char>(c)));
    for (const char* cpu : {"llvmpipe", "softpipe", "swrast", "software rasterizer"})
        if (name.find(cpu) != std::string::npos) return true;
    return false;
}

void BoundQualityForRenderer() {
    // Needs a current GL context, as the name is asked from the driver.
    const char* renderer = reinterpret_cast<const char*>(glGetString(GL_RENDERER));
    if (!IsSoftwareRenderer(renderer)) return;
    QualitySettings::SetAutomaticCeiling(0);
    Log(std::string("the renderer draws on the processor (") + renderer +
        "): the automatic graphics quality is Low; a level chosen in the settings still applies");
}

}  // namespace tabby::gl

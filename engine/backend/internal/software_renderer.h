// Tells a GL driver that draws on the CPU (Mesa's llvmpipe, softpipe and swrast) by the renderer
// name it reports. On such a driver every pixel and every shader variant costs processor time,
// so the window lets the automatic quality choice go no higher than Low there.
#pragma once

namespace tabby::gl {

// Whether GL_RENDERER's text `renderer` names a software rasteriser (null: false).
bool IsSoftwareRenderer(const char* renderer);

// Reads the current context's renderer; on a software one, bounds the automatic quality choice
// to Low and logs it once.
void BoundQualityForRenderer();

}  // namespace tabby::gl

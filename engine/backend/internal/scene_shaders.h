// The scene's GL programs: the lit surface shader (rigid and skinned), the shadow-map depth
// shader (rigid and skinned) and the sky, each with its uniform locations looked up once.
#pragma once
#include "engine/backend/internal/gl_shader.h"

namespace tabby::gl {

// Binding point of the joint-matrix block, and how many matrices one draw may use.
constexpr unsigned kBonesBinding = 0;
constexpr int kMaxBonesPerDraw = 128;

struct LitProgram {
    Shader shader;
    int viewProj = -1, shadowViewProj = -1, cameraPos = -1;
    int tex = -1, shadowMap = -1, shadowTaps = -1, shadowTexel = -1, shadowOffset = -1;
    int lightDir = -1, lightColor = -1, ambientSky = -1, ambientGround = -1;
    int fogMode = -1, fogColor = -1, fogParams = -1, unlit = -1, doubleSided = -1, alphaCutoff = -1;
    bool Build(bool skinned);
};

struct DepthProgram {
    Shader shader;
    int viewProj = -1;
    bool Build(bool skinned);
};

struct SkyProgram {
    Shader shader;
    int invViewProj = -1, top = -1, horizon = -1, ground = -1, sunDir = -1, sunColor = -1, rotation = -1;
    int hasTex = -1, tex = -1;
    bool Build();
};

}  // namespace tabby::gl

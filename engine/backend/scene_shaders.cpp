/*
 * Holds the GLSL text for drawing lit scenes, depth maps and the sky, and turns it into linked
 * programs with their uniform locations. The lit and depth programs join the same instancing and
 * skinning source to their own main function, so both read one vertex layout and deform vertices
 * alike. Each can be built plain or skinned, and the skinned variant also ties its joint matrices
 * to a uniform buffer binding. The sky stands apart, needing no vertex attributes. A build must
 * succeed before the stored locations mean anything.
 */
#include "engine/backend/internal/scene_shaders.h"

#include <epoxy/gl.h>

#include <string>

namespace tabby::gl {

namespace {

// Per-copy values arrive as instance attributes; skinned vertices blend four joint matrices.
const char* kInstanceVs = R"(
layout(location=0) in vec3 aPos; layout(location=1) in vec3 aNrm; layout(location=2) in vec2 aUv;
layout(location=3) in uvec4 aJoints; layout(location=4) in vec4 aWeights;
layout(location=5) in mat4 iWorld; layout(location=9) in vec4 iColor; layout(location=10) in vec4 iUvST;
layout(location=11) in vec4 iGlow; layout(location=12) in vec4 iParams;
#ifdef SKINNED
layout(std140) uniform Bones { mat4 uBones[128]; };
#endif
void Skin(inout vec4 p, inout vec3 n) {
#ifdef SKINNED
    mat4 s = aWeights.x * uBones[aJoints.x] + aWeights.y * uBones[aJoints.y] + aWeights.z * uBones[aJoints.z] +
             aWeights.w * uBones[aJoints.w];
    p = s * p;
    n = mat3(s) * n;
#endif
}
)";

// The normal's correction works because the columns of `m` are rotated axes times their scale.
// With scale (2, 1, 1), a normal (1, 1, 0) becomes (0.25, 1, 0) after the division and (0.5, 1, 0)
// after `m`, before rotation, which is what keeps it perpendicular to the stretched surface. The
// 1e-8 floor avoids dividing by zero when an axis is scaled to nothing.
const char* kLitVs = R"(
uniform mat4 uViewProj; uniform mat4 uShadowViewProj; uniform float uShadowOffset;
out vec3 vWorld; out vec3 vNormal; out vec2 vUv; out vec4 vColor; out vec3 vGlow; out vec4 vShadow;
out float vReceive;
void main() {
    vec4 p = vec4(aPos, 1.0);
    vec3 n = aNrm;
    Skin(p, n);
    mat3 m = mat3(iWorld);
    // The inverse transpose of a rotation times a scale: divide by the squared scales.
    vec3 s2 = vec3(dot(m[0], m[0]), dot(m[1], m[1]), dot(m[2], m[2]));
    vec4 w = iWorld * p;
    vWorld = w.xyz;
    vNormal = normalize(m * (n / max(s2, vec3(1e-8))));
    vUv = aUv * iUvST.xy + iUvST.zw;
    vColor = iColor;
    vGlow = iGlow.rgb;
    vReceive = iParams.x;
    // Looked up a little off the surface, along its normal, so a surface does not shadow itself.
    vShadow = uShadowViewProj * vec4(w.xyz + vNormal * uShadowOffset, 1.0);
    gl_Position = uViewProj * w;
}
)";

// `Shadow` returns the lit share: 1 means no shadow, which is also the answer outside the map.
// With 3 taps `centre` is 1, so the offsets run from -1 to 1 texel and 9 comparisons are averaged.
// `Fog` returns the surface's share in `f`: in mode 1, with a start of 10 and an end of 50, a
// distance of 20 gives 30 / 40 = 0.75. `uLightDir` points the way the light travels, hence its
// negation, and must be unit length because it is not normalized here.
const char* kLitFs = R"(
in vec3 vWorld; in vec3 vNormal; in vec2 vUv; in vec4 vColor; in vec3 vGlow; in vec4 vShadow; in float vReceive;
uniform sampler2D uTex; uniform sampler2DShadow uShadowMap; uniform int uShadowTaps; uniform float uShadowTexel;
uniform vec3 uLightDir; uniform vec3 uLightColor; uniform vec3 uAmbientSky; uniform vec3 uAmbientGround;
uniform int uFogMode; uniform vec3 uFogColor; uniform vec3 uFogParams; uniform vec3 uCameraPos;
uniform int uUnlit; uniform int uDoubleSided; uniform float uAlphaCutoff;
out vec4 frag;

float Shadow(float ndl) {
    if (uShadowTaps <= 0 || vReceive < 0.5 || ndl <= 0.0) return 1.0;
    vec3 c = vShadow.xyz / vShadow.w * 0.5 + 0.5;
    vec2 edge = abs(c.xy * 2.0 - 1.0);
    if (max(edge.x, edge.y) >= 1.0 || c.z >= 1.0) return 1.0;
    c.z -= 0.0005;
    // n x n filtered comparisons, centred on the point (each one already blends 2 x 2 texels).
    float lit = 0.0;
    float centre = float(uShadowTaps - 1) * 0.5;
    for (int y = 0; y < uShadowTaps; ++y)
        for (int x = 0; x < uShadowTaps; ++x)
            lit += texture(uShadowMap, vec3(c.xy + (vec2(x, y) - centre) * uShadowTexel, c.z));
    lit /= float(uShadowTaps * uShadowTaps);
    // Shadows fade out toward the edge of the map instead of ending in a line.
    return mix(lit, 1.0, smoothstep(0.85, 1.0, max(edge.x, edge.y)));
}

vec3 Fog(vec3 c) {
    if (uFogMode == 0) return c;
    float d = length(vWorld - uCameraPos);
    float f = uFogMode == 1 ? clamp((uFogParams.y - d) / max(uFogParams.y - uFogParams.x, 1e-3), 0.0, 1.0)
            : uFogMode == 2 ? exp(-uFogParams.z * d)
                            : exp(-(uFogParams.z * d) * (uFogParams.z * d));
    return mix(uFogColor, c, f);
}

void main() {
    vec4 base = texture(uTex, vUv) * vColor;
    if (base.a < uAlphaCutoff) discard;
    if (uUnlit == 1) {
        frag = vec4(Fog(base.rgb + vGlow), base.a);
        return;
    }
    vec3 n = normalize(vNormal);
    // Both faces of a double-sided surface are lit from the side the camera sees.
    if (uDoubleSided == 1 && dot(n, uCameraPos - vWorld) < 0.0) n = -n;
    float ndl = max(dot(n, -uLightDir), 0.0);
    vec3 ambient = mix(uAmbientGround, uAmbientSky, n.y * 0.5 + 0.5);
    vec3 c = base.rgb * (ambient + uLightColor * ndl * Shadow(ndl)) + vGlow;
    frag = vec4(Fog(c), base.a);
}
)";

// The normal is carried along only because `Skin` takes one; it does not affect the position.
const char* kDepthVs = R"(
uniform mat4 uViewProj;
void main() {
    vec4 p = vec4(aPos, 1.0);
    vec3 n = aNrm;
    Skin(p, n);
    gl_Position = uViewProj * (iWorld * p);
}
)";

// The body is empty because the depth is written by the pipeline itself. No texture is sampled, so
// alpha does not cut holes here as it does in the lit shader.
const char* kDepthFs = R"(
void main() {}
)";

// One oversized triangle covers the whole screen, with its corners picked by gl_VertexID, so the
// draw must supply exactly vertices 0 to 2. The depth of 0.999 places the sky just in front of the
// far plane.
const char* kSkyVs = R"(#version 330 core
const vec2 p[3] = vec2[3](vec2(-1, -1), vec2(3, -1), vec2(-1, 3));
out vec2 ndc;
void main() { ndc = p[gl_VertexID]; gl_Position = vec4(ndc, 0.999, 1.0); }
)";

// A gradient from the horizon to the zenith (and down to the ground), with the sun's disc and
// glow where the light comes from. Directions are in the engine's world space.
const char* kSkyFs = R"(#version 330 core
in vec2 ndc;
uniform mat4 uInvViewProj; uniform vec3 uTop; uniform vec3 uHorizon; uniform vec3 uGround;
uniform vec3 uSunDir; uniform vec3 uSunColor; uniform float uRotation; uniform int uHasTex; uniform sampler2D uTex;
out vec4 frag;
void main() {
    vec4 w = uInvViewProj * vec4(ndc, 1.0, 1.0);
    vec3 d = normalize(w.xyz / w.w);
    float a = radians(uRotation);
    vec3 r = vec3(cos(a) * d.x - sin(a) * d.z, d.y, sin(a) * d.x + cos(a) * d.z);
    if (uHasTex == 1) {
        vec2 uv = vec2(atan(r.z, r.x) / 6.2831853 + 0.5, asin(clamp(r.y, -1.0, 1.0)) / 3.14159265 + 0.5);
        frag = texture(uTex, uv);
        return;
    }
    vec3 c = d.y > 0.0 ? mix(uHorizon, uTop, pow(d.y, 0.55)) : mix(uHorizon, uGround, pow(-d.y, 0.35));
    float s = max(dot(d, -uSunDir), 0.0);
    c += uSunColor * (pow(s, 900.0) * 2.0 + pow(s, 12.0) * 0.18);
    frag = vec4(c, 1.0);
}
)";

// The order matters: GLSL wants #version before anything else, SKINNED must be defined before `a`
// tests it, and `a` must declare `Skin` and the attributes before `b` uses them.
std::string Source(bool skinned, const char* a, const char* b) {
    std::string s = "#version 330 core\n";
    if (skinned) s += "#define SKINNED 1\n";
    s += a;
    s += b;
    return s;
}

}  // namespace

// Returns false before any lookup if the shader does not build, leaving the location members as
// they were.
bool LitProgram::Build(bool skinned) {
    std::string vs = Source(skinned, kInstanceVs, kLitVs);
    // The fragment stage is the same for both variants, so it gets no SKINNED define.
    std::string fs = std::string("#version 330 core\n") + kLitFs;
    if (!shader.Build(vs.c_str(), fs.c_str(), skinned ? "lit skinned" : "lit")) return false;
    viewProj = shader.Uniform("uViewProj");
    shadowViewProj = shader.Uniform("uShadowViewProj");
    shadowOffset = shader.Uniform("uShadowOffset");
    cameraPos = shader.Uniform("uCameraPos");
    tex = shader.Uniform("uTex");
    shadowMap = shader.Uniform("uShadowMap");
    shadowTaps = shader.Uniform("uShadowTaps");
    shadowTexel = shader.Uniform("uShadowTexel");
    lightDir = shader.Uniform("uLightDir");
    lightColor = shader.Uniform("uLightColor");
    ambientSky = shader.Uniform("uAmbientSky");
    ambientGround = shader.Uniform("uAmbientGround");
    fogMode = shader.Uniform("uFogMode");
    fogColor = shader.Uniform("uFogColor");
    fogParams = shader.Uniform("uFogParams");
    unlit = shader.Uniform("uUnlit");
    doubleSided = shader.Uniform("uDoubleSided");
    alphaCutoff = shader.Uniform("uAlphaCutoff");
    // The Bones block exists only in the skinned variant. GLSL 3.30 cannot name a binding point in
    // the shader, so it is set here; the buffer bound there must cover 128 matrices of 64 bytes,
    // 8192 in all.
    if (skinned) glUniformBlockBinding(shader.id(), glGetUniformBlockIndex(shader.id(), "Bones"), kBonesBinding);
    return true;
}

// Sharing `kInstanceVs` with the lit program keeps the attribute locations equal, so the same
// vertex arrays can feed both.
bool DepthProgram::Build(bool skinned) {
    std::string vs = Source(skinned, kInstanceVs, kDepthVs);
    std::string fs = std::string("#version 330 core\n") + kDepthFs;
    if (!shader.Build(vs.c_str(), fs.c_str(), skinned ? "depth skinned" : "depth")) return false;
    viewProj = shader.Uniform("uViewProj");
    if (skinned) glUniformBlockBinding(shader.id(), glGetUniformBlockIndex(shader.id(), "Bones"), kBonesBinding);
    return true;
}

bool SkyProgram::Build() {
    if (!shader.Build(kSkyVs, kSkyFs, "sky")) return false;
    // The shader normalizes the unprojected point as a direction without subtracting a camera
    // position, so this matrix must come from a view without translation.
    invViewProj = shader.Uniform("uInvViewProj");
    top = shader.Uniform("uTop");
    horizon = shader.Uniform("uHorizon");
    ground = shader.Uniform("uGround");
    sunDir = shader.Uniform("uSunDir");
    sunColor = shader.Uniform("uSunColor");
    // Rotation turns only the textured sky; the gradient and the sun's disc use the unrotated
    // direction.
    rotation = shader.Uniform("uRotation");
    hasTex = shader.Uniform("uHasTex");
    tex = shader.Uniform("uTex");
    return true;
}

}  // namespace tabby::gl

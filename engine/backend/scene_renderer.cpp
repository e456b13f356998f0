/*
 * Draws the 3D view of a world, one camera after another in order of depth. Draw first applies the
 * quality level and collects sprites and cameras; for each camera it builds a draw list, uploads
 * the list's instances and bones, fills the shadow map, and then draws sky, opaque batches,
 * sprites and blended batches. All cameras share the instance, bone and shadow buffers, so one
 * camera must be finished before the next is uploaded. The picture ends up in the framebuffer that
 * was bound when Draw was called, and Init must have succeeded before.
 */
#include "engine/backend/internal/scene_renderer.h"

#include <epoxy/gl.h>

#include <algorithm>
#include <glm/gtc/type_ptr.hpp>

#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/world.h"
#include "engine/render/camera.h"
#include "engine/render/light.h"
#include "engine/render/material.h"
#include "engine/render/quality_settings.h"
#include "engine/render/render_settings.h"
#include "engine/ui/sprite_renderer.h"

namespace tabby::gl {

namespace {

Vec3 Rgb(const Color& c) { return {c.r, c.g, c.b}; }

// The first of `names` set on the material, else `fallback`.
Color MaterialColor(const Material* m, std::initializer_list<const char*> names, Color fallback) {
    // The names are the outer loop, so their order decides and not the order of the material's
    // colours: with _Tint and _SkyTint both set, _Tint wins.
    if (m)
        for (const char* n : names)
            for (const ColorProperty& c : m->colors)
                if (c.name == n) return c.value;
    return fallback;
}

// Grows a stream buffer to hold `bytes` (orphaning the old storage, so the driver never waits
// for a frame still in flight) and fills it.
void Stream(GLenum target, unsigned buffer, size_t& capacity, const void* data, size_t bytes, size_t reserve) {
    glBindBuffer(target, buffer);
    // Growing at least twofold keeps reallocation rare: with a capacity of 1000, a need of 1100
    // gives 2000. The caller keeps capacity for its buffer between calls.
    if (bytes + reserve > capacity) capacity = std::max(bytes + reserve, capacity * 2);
    glBufferData(target, GLsizeiptr(capacity), nullptr, GL_STREAM_DRAW);
    if (bytes) glBufferSubData(target, 0, GLsizeiptr(bytes), data);
}

}  // namespace

SceneRenderer::~SceneRenderer() {
    if (skyVao_) glDeleteVertexArrays(1, &skyVao_);
    if (instanceVbo_) glDeleteBuffers(1, &instanceVbo_);
    if (bonesUbo_) glDeleteBuffers(1, &bonesUbo_);
}

bool SceneRenderer::Init() {
    if (!lit_.Build(false) || !litSkinned_.Build(true) || !sky_.Build()) return false;
    // Stays without vertex buffers; the core profile still wants a vertex array bound for the
    // sky's draw call.
    glGenVertexArrays(1, &skyVao_);
    glGenBuffers(1, &instanceVbo_);
    glGenBuffers(1, &bonesUbo_);
    GLint align = 16;
    glGetIntegerv(GL_UNIFORM_BUFFER_OFFSET_ALIGNMENT, &align);
    // Offsets of uniform ranges must be multiples of the driver's alignment. This turns bytes into
    // whole 64-byte matrices, rounded up: 256 gives 4, and 16 gives 1. The draw lists receive it
    // as boneAlign.
    boneAlign_ = std::max(1, int((align + 63) / 64));
    return true;
}

void SceneRenderer::ApplyQuality(int width, int height) {
    const QualityLevel& q = QualitySettings::current();
    // Multisampling needs new buffers: it follows the level when the change allowed expensive
    // work (or on the first frame), and the window size always.
    if (appliedSamples_ < 0 || QualitySettings::lastChangeWasExpensive()) appliedSamples_ = q.antiAliasing;
    msaa_.Ensure(width, height, appliedSamples_);
    textures_.ApplyQuality(q.textureLimit, q.anisotropy);
    // The order of the tests matters: with shadows off, neither the depth programs nor the shadow
    // map are made. Any failure leaves shadowsReady_ false, and the scene is drawn without
    // shadows.
    shadowsReady_ = q.shadows != ShadowQuality::Off && DepthProgramsReady() &&
                    shadowMap_.Ensure(q.shadowResolution, q.shadows == ShadowQuality::Soft);
}

bool SceneRenderer::DepthProgramsReady() {
    // Built the first time shadows are on: at the lowest level (where software renderers stay)
    // they are never drawn, and each program holds a megabyte or two in the driver.
    if (!depthTried_) {
        // Set before building, so a failure is not tried again and is logged only once.
        depthTried_ = true;
        depthReady_ = depth_.Build(false) && depthSkinned_.Build(true);
        if (!depthReady_) LogWarning("the shadow programs could not be built; shadows are not drawn");
    }
    return depthReady_;
}

// Replaces the data of the previous list, so it must run before the shadow and colour passes of
// its own camera. Both passes read the same buffers.
void SceneRenderer::Upload(const DrawList& list) {
    Stream(GL_ARRAY_BUFFER, instanceVbo_, instanceBytes_, list.instances.data(),
           list.instances.size() * sizeof(DrawInstance), 0);
    // Room after the last palette, so every binding covers the whole joint block.
    Stream(GL_UNIFORM_BUFFER, bonesUbo_, boneBytes_, list.bones.data(), list.bones.size() * sizeof(Mat4),
           size_t(kMaxBonesPerDraw) * sizeof(Mat4));
}

// Shared by the shadow and colour passes; the caller has already chosen the program that matches
// the skinned flag.
void SceneRenderer::Submit(const DrawBatch& b) {
    if (b.flags & kDrawSkinned)
        glBindBufferRange(GL_UNIFORM_BUFFER, kBonesBinding, bonesUbo_, GLintptr(size_t(b.firstBone) * sizeof(Mat4)),
                          GLsizeiptr(size_t(kMaxBonesPerDraw) * sizeof(Mat4)));
    const GpuMesh& mesh = meshes_.For(b.mesh);
    glBindVertexArray(mesh.vao);
    // This draw call has no argument for a first instance, so the start goes to BindInstances. The
    // vertex array is bound before it because attribute pointers are stored in the bound array.
    GpuMeshes::BindInstances(instanceVbo_, b.firstInstance);
    glDrawElementsInstanced(GL_TRIANGLES, mesh.indexCount, GL_UNSIGNED_INT, nullptr, b.instanceCount);
}

void SceneRenderer::DrawShadows(const DrawList& list) {
    if (!shadowsReady_ || !list.shadow.enabled || list.casters.empty()) return;
    shadowMap_.BeginDraw();
    glEnable(GL_DEPTH_TEST);
    glDepthMask(GL_TRUE);
    glDisable(GL_CULL_FACE);
    glDisable(GL_BLEND);
    glEnable(GL_POLYGON_OFFSET_FILL);
    // Pushes the stored depth slightly away from the light, so that lit surfaces do not shadow
    // themselves.
    glPolygonOffset(1.1f, 2.0f);
    int program = -1;
    for (const DrawBatch& b : list.casters) {
        const bool skinned = b.flags & kDrawSkinned;
        DepthProgram& p = skinned ? depthSkinned_ : depth_;
        // The matrix is set once per program change; starting at -1 makes the first batch set it
        // too.
        if (program != int(skinned)) {
            p.shader.Use();
            glUniformMatrix4fv(p.viewProj, 1, GL_FALSE, glm::value_ptr(list.shadow.viewProj));
            program = int(skinned);
        }
        Submit(b);
        ++stats_.shadowBatches;
    }
    glDisable(GL_POLYGON_OFFSET_FILL);
    glBindVertexArray(0);
}

void SceneRenderer::DrawSky(const DrawList& list, const Camera& cam) {
    const Material* sky = RenderSettings::skybox();
    // Without a skybox material the cleared background stays visible.
    if (!sky) return;
    const RenderSettingsState& rs = RenderSettings::state();
    const bool fog = rs.fog && QualitySettings::current().fog;
    // The sky writes no depth, so whatever is drawn later can cover it.
    glDepthMask(GL_FALSE);
    glDisable(GL_CULL_FACE);
    sky_.shader.Use();
    // Keeping only the rotation drops the camera's position: the sky turns with the view but never
    // comes nearer.
    Mat4 viewRot = Mat4(glm::mat3(list.view));
    glUniformMatrix4fv(sky_.invViewProj, 1, GL_FALSE, glm::value_ptr(glm::inverse(list.projection * viewRot)));
    // With fog on, a sky without its own horizon colour takes the fog's, so distant fogged objects
    // fade into it. Fog needs both the scene's setting and the quality level.
    Color horizon = MaterialColor(sky, {"_HorizonColor"}, fog ? rs.fogColor : Color(0.85f, 0.9f, 0.95f));
    glUniform3fv(sky_.top, 1,
                 glm::value_ptr(Rgb(MaterialColor(sky, {"_Tint", "_SkyTint"}, Color(0.35f, 0.6f, 0.95f)))));
    glUniform3fv(sky_.horizon, 1, glm::value_ptr(Rgb(horizon)));
    glUniform3fv(sky_.ground, 1, glm::value_ptr(Rgb(MaterialColor(sky, {"_GroundColor"}, Color(0.4f, 0.37f, 0.33f)))));
    glUniform3fv(sky_.sunDir, 1, glm::value_ptr(list.lightDirection));
    Vec3 sun = list.sun ? Rgb(list.sun->color) * list.sun->intensity : Vec3(0);
    glUniform3fv(sky_.sunColor, 1, glm::value_ptr(sun));
    glUniform1f(sky_.rotation, sky->GetFloat("_Rotation"));
    const Texture* tex = sky->GetTexture("_MainTex");
    if (!tex) tex = sky->GetTexture("_Tex");
    glUniform1i(sky_.hasTex, tex ? 1 : 0);
    glActiveTexture(GL_TEXTURE0);
    glBindTexture(GL_TEXTURE_2D, textures_.For(tex).id);
    glUniform1i(sky_.tex, 0);
    glBindVertexArray(skyVao_);
    glDrawArrays(GL_TRIANGLES, 0, 3);
    glBindVertexArray(0);
    // Depth writing goes back on for the opaque batches and for later depth clears, which obey the
    // mask.
    glDepthMask(GL_TRUE);
    (void)cam;
}

// Uniforms belong to a program, so the plain and the skinned one each need this for every list
// they draw.
void SceneRenderer::SetFrameUniforms(LitProgram& p, const DrawList& list) {
    const RenderSettingsState& rs = RenderSettings::state();
    const QualityLevel& q = QualitySettings::current();
    p.shader.Use();
    glUniformMatrix4fv(p.viewProj, 1, GL_FALSE, glm::value_ptr(list.viewProjection));
    glUniformMatrix4fv(p.shadowViewProj, 1, GL_FALSE, glm::value_ptr(list.shadow.viewProj));
    // One and a half shadow texels in world units: a texel of 0.02 gives 0.03.
    glUniform1f(p.shadowOffset, list.shadow.worldTexel * 1.5f);
    glUniform3fv(p.cameraPos, 1, glm::value_ptr(list.cameraPosition));
    // These unit numbers must match the units DrawBatches binds: surface textures on 0, the shadow
    // map on 1.
    glUniform1i(p.tex, 0);
    glUniform1i(p.shadowMap, 1);
    const bool shadows = shadowsReady_ && list.shadow.enabled;
    // 0 taps stands for no shadows, hard shadows take 1, and soft ones take the number from the
    // quality level.
    glUniform1i(p.shadowTaps, !shadows ? 0 : (q.shadows == ShadowQuality::Soft ? q.softShadowTaps : 1));
    // The max avoids dividing by zero while no shadow map has been made.
    glUniform1f(p.shadowTexel, 1.0f / float(std::max(1, shadowMap_.size())));
    glUniform3fv(p.lightDir, 1, glm::value_ptr(list.lightDirection));
    // A scene without a sun is lit with plain white here, while DrawSky uses black for its missing
    // sun.
    Vec3 light = list.sun ? Rgb(list.sun->color) * list.sun->intensity : Vec3(1);
    glUniform3fv(p.lightColor, 1, glm::value_ptr(light));
    Vec3 sky = Rgb(rs.ambientLight) * rs.ambientIntensity;
    // Outside gradient mode both halves get the same colour, so the ambient light is even.
    Vec3 ground = rs.ambientMode == AmbientMode::Gradient ? Rgb(rs.ambientGroundColor) * rs.ambientIntensity : sky;
    glUniform3fv(p.ambientSky, 1, glm::value_ptr(sky));
    glUniform3fv(p.ambientGround, 1, glm::value_ptr(ground));
    glUniform1i(p.fogMode, rs.fog && q.fog ? int(rs.fogMode) : 0);
    glUniform3fv(p.fogColor, 1, glm::value_ptr(Rgb(rs.fogColor)));
    glUniform3f(p.fogParams, rs.fogStartDistance, rs.fogEndDistance, rs.fogDensity);
}

// Draws the batches in the order given. Blended ones test depth but do not write it, so they
// cannot hide one another.
void SceneRenderer::DrawBatches(const DrawList& list, const std::vector<DrawBatch>& batches, bool blended) {
    if (batches.empty()) return;
    if (blended) {
        glEnable(GL_BLEND);
        glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
        glDepthMask(GL_FALSE);
    } else {
        glDisable(GL_BLEND);
        glDepthMask(GL_TRUE);
    }
    glActiveTexture(GL_TEXTURE1);
    glBindTexture(GL_TEXTURE_2D, shadowMap_.texture());
    // Unit 0 is made active last, because the texture binds in the loop go to the active unit.
    glActiveTexture(GL_TEXTURE0);
    int program = -1, culling = -1;
    // A value that is not expected as a texture name, so the first batch binds its texture.
    unsigned texture = ~0u;
    for (const DrawBatch& b : batches) {
        const bool skinned = b.flags & kDrawSkinned;
        LitProgram& p = skinned ? litSkinned_ : lit_;
        if (program != int(skinned)) {
            SetFrameUniforms(p, list);
            glUniform1f(p.alphaCutoff, blended ? -1.0f : 0.0f);
            program = int(skinned);
            texture = ~0u;
        }
        glUniform1i(p.unlit, b.flags & kDrawUnlit ? 1 : 0);
        glUniform1i(p.doubleSided, b.flags & kDrawDoubleSided ? 1 : 0);
        // Model meshes are wound for their front faces; primitives are drawn from both sides.
        const int cull = b.mesh.model && !(b.flags & kDrawDoubleSided) ? 1 : 0;
        if (cull != culling) {
            if (cull)
                glEnable(GL_CULL_FACE);
            else
                glDisable(GL_CULL_FACE);
            culling = cull;
        }
        // A model's image takes precedence over the texture asset.
        const unsigned tex = b.surface.image ? textures_.For(b.surface.image).id : textures_.For(b.surface.texture).id;
        if (tex != texture) {
            glBindTexture(GL_TEXTURE_2D, tex);
            texture = tex;
        }
        Submit(b);
        ++stats_.batches;
        stats_.instances += b.instanceCount;
    }
    // Puts back the state that sprites, later passes and the next camera's depth clear start from.
    glBindVertexArray(0);
    glDisable(GL_CULL_FACE);
    glDisable(GL_BLEND);
    glDepthMask(GL_TRUE);
}

void SceneRenderer::Draw(World& world, int width, int height) {
    stats_ = Stats{};
    GLint destination = 0;
    // Read before ApplyQuality, since making new buffers there can leave framebuffer 0 bound and
    // the caller's target would be lost.
    glGetIntegerv(GL_DRAW_FRAMEBUFFER_BINDING, &destination);
    msaa_.SetDestination(unsigned(destination));
    ApplyQuality(width, height);
    sprites_.Clear();
    if (auto* reg = world.FindSystem<RendererRegistry>())
        for (Renderer* r : reg->items())
            if (auto* s = dynamic_cast<SpriteRenderer*>(r); s && s->enabled()) sprites_.Add(s);
    cameras_.clear();
    if (auto* reg = world.FindSystem<CameraRegistry>())
        for (auto* c : reg->items())
            if (c->isActiveAndEnabled()) cameras_.push_back(c);
    // Lower depths are drawn first and end up underneath; cameras of equal depth keep their
    // registry order.
    std::stable_sort(cameras_.begin(), cameras_.end(), [](Camera* a, Camera* b) { return a->depth < b->depth; });
    // The lists only grow in number, so each can be reused from frame to frame.
    if (lists_.size() < cameras_.size()) lists_.resize(cameras_.size());
    msaa_.Bind();
    glViewport(0, 0, width, height);
    // Engine triangles face the viewer clockwise once the view has mirrored them into GL's space.
    glFrontFace(GL_CW);
    // With no camera the loop below does not run, so the target is cleared to black here.
    if (cameras_.empty()) {
        glClearColor(0, 0, 0, 1);
        glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    }
    const QualityLevel& q = QualitySettings::current();
    DrawList::Options o;
    // A height of 0, as a minimised window can give, falls back to a square aspect instead of
    // dividing by zero.
    o.aspect = height > 0 ? float(width) / float(height) : 1.0f;
    o.shadows = shadowsReady_;
    o.shadowDistance = q.shadowDistance;
    o.shadowResolution = q.shadowResolution;
    o.boneAlign = boneAlign_;
    for (size_t i = 0; i < cameras_.size(); ++i) {
        Camera& cam = *cameras_[i];
        DrawList& list = lists_[i];
        list.Build(world, cam, o);
        stats_.visible += list.visible;
        stats_.culled += list.culled;
        ++stats_.cameras;
        Upload(list);
        DrawShadows(list);
        // DrawShadows may have left the shadow map bound with its own viewport, so both are set
        // again.
        msaa_.Bind();
        glViewport(0, 0, width, height);
        // Only the first camera clears the colour. Later ones clear just the depth and draw over
        // the picture so far, so their background colours are not used.
        if (i == 0) {
            Color bg = cam.backgroundColor;
            glClearColor(bg.r, bg.g, bg.b, 1);
            glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
        } else {
            glClear(GL_DEPTH_BUFFER_BIT);
        }
        glEnable(GL_DEPTH_TEST);
        // Less-or-equal lets a fragment at the far plane pass against the cleared depth of 1.
        glDepthFunc(GL_LEQUAL);
        DrawSky(list, cam);
        // Opaque surfaces come first because they write depth, which then hides the blended parts
        // behind them.
        DrawBatches(list, list.opaque, false);
        if (!sprites_.empty()) sprites_.Draw(cam, list.viewProjection);
        DrawBatches(list, list.transparent, true);
    }
    // Copies the samples into the caller's framebuffer and leaves that bound; without
    // multisampling the drawing already went there.
    msaa_.Resolve();
    // Back to GL's default winding for whatever is drawn next.
    glFrontFace(GL_CCW);
    glViewport(0, 0, width, height);
}

}  // namespace tabby::gl

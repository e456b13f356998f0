// Draws the 3D scene of a world through each enabled camera (in depth order). Per camera the
// frame's draw list (engine/render/draw_list.h) is built on the CPU, its copies and joint
// matrices are uploaded in one go, the sun's shadow map is drawn from the casters, then the sky,
// the opaque batches, the world sprites (sprite_pass.h) and the blended batches, each batch one
// instanced call. Lighting: the sun (with filtered shadows), hemisphere ambient light and
// distance fog, as the world's render settings and the quality level say. The scene goes to
// the framebuffer bound when Draw is called (the window, or a smaller target for a render
// scale), through a multisampled target resolved onto it when the quality level asks for one.
#pragma once
#include <string>
#include <vector>

#include "engine/backend/internal/gpu_meshes.h"
#include "engine/backend/internal/render_targets.h"
#include "engine/backend/internal/scene_shaders.h"
#include "engine/backend/internal/sprite_pass.h"
#include "engine/backend/internal/texture_cache.h"
#include "engine/render/draw_list.h"

namespace tabby {
class World;
class Camera;
}  // namespace tabby

namespace tabby::gl {

class SceneRenderer {
public:
    explicit SceneRenderer(std::string contentDir)
        : textures_(std::move(contentDir), TextureCache::Use::Scene), sprites_(textures_) {}
    ~SceneRenderer();
    SceneRenderer(const SceneRenderer&) = delete;
    SceneRenderer& operator=(const SceneRenderer&) = delete;
    bool Init();
    // Draws into the bound framebuffer, `width` x `height` pixels.
    void Draw(World& world, int width, int height);

    // What the last frame drew.
    struct Stats {
        int cameras = 0, batches = 0, instances = 0, shadowBatches = 0, visible = 0, culled = 0;
    };
    const Stats& stats() const { return stats_; }

private:
    void ApplyQuality(int width, int height);
    void Upload(const DrawList& list);
    void DrawShadows(const DrawList& list);
    void DrawSky(const DrawList& list, const Camera& cam);
    void SetFrameUniforms(LitProgram& p, const DrawList& list);
    void DrawBatches(const DrawList& list, const std::vector<DrawBatch>& batches, bool blended);
    // The batch's joint matrices (skinned), mesh and copies, and its instanced draw.
    void Submit(const DrawBatch& b);
    // Builds the shadow programs the first time shadows are on; false when they cannot be built.
    bool DepthProgramsReady();

    TextureCache textures_;
    GpuMeshes meshes_;
    LitProgram lit_, litSkinned_;
    DepthProgram depth_, depthSkinned_;
    SkyProgram sky_;
    ShadowMap shadowMap_;
    MultisampleTarget msaa_;
    SpritePass sprites_;
    unsigned skyVao_ = 0, instanceVbo_ = 0, bonesUbo_ = 0;
    size_t instanceBytes_ = 0, boneBytes_ = 0;
    int boneAlign_ = 1;        // matrices between bindable offsets of the joint buffer
    int appliedSamples_ = -1;  // multisampling follows the level only on expensive changes
    bool shadowsReady_ = false;
    bool depthTried_ = false, depthReady_ = false;  // the shadow (depth) programs, built on first use
    std::vector<DrawList> lists_;                   // one per camera, kept between frames
    std::vector<Camera*> cameras_;
    Stats stats_;
};

}  // namespace tabby::gl

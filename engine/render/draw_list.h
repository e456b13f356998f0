// DrawList: what one camera draws in one frame, worked out on the CPU without touching the GPU:
// every enabled renderer of the world (primitives, model parts, stand-ins) and particle is
// placed, culled against the camera's view and against the sun's shadow box, given its surface
// (colour, texture, tiling, glow) and sorted into batches of identical mesh and surface, whose
// copies are drawn with one instanced call. Skinned parts carry their joint matrices. The
// front end only uploads the arrays and issues the batches.
//
// Everything is kept between frames: building a list allocates nothing once its arrays have
// grown to the scene.
#pragma once
#include <cstdint>
#include <vector>

#include "engine/core/math.h"
#include "engine/render/frustum.h"
#include "engine/render/primitive_shape.h"

namespace tabby {

class World;
class Camera;
class Light;
class Texture;
class Material;
struct ModelPrimitive;
struct ModelImage;

// Which image a batch samples: an engine texture or a model's own image (neither: white).
struct SurfaceKey {
    const Texture* texture = nullptr;
    const ModelImage* image = nullptr;
    bool operator==(const SurfaceKey&) const = default;
};

enum DrawFlag : uint8_t {
    kDrawSkinned = 1,      // joint matrices move the vertices
    kDrawBlend = 2,        // alpha-blended, drawn after the opaque ones, back to front
    kDrawDoubleSided = 4,  // both faces drawn
    kDrawUnlit = 8,        // colour as it is, no light or shadow (particles)
};

// One drawn copy: its placement and surface values (eight vec4, laid out for the GPU).
struct DrawInstance {
    Mat4 world{1.0f};
    Color color = Color::White();
    Vec4 uvST{1, 1, 0, 0};      // uv scale (xy) and offset (zw)
    Vec4 emission{0, 0, 0, 0};  // rgb glow added after lighting
    Vec4 params{1, 0, 0, 0};    // x: receives shadows (1) or not (0)
};

struct DrawBatch {
    MeshKey mesh;
    SurfaceKey surface;
    uint8_t flags = 0;
    int firstInstance = 0;
    int instanceCount = 0;
    int firstBone = -1;  // skinned: the joint matrices in `bones`
    int boneCount = 0;
};

// The sun's shadow map: an orthographic view along the light that covers what the camera
// sees out to the shadow distance.
struct ShadowView {
    bool enabled = false;
    Mat4 viewProj{1.0f};
    float worldTexel = 0;  // metres per shadow-map texel
};

class DrawList {
public:
    struct Options {
        float aspect = 16.0f / 9.0f;
        bool shadows = false;
        float shadowDistance = 20;
        int shadowResolution = 1024;
        int boneAlign = 1;  // each skinned batch's matrices start at a multiple of this
    };

    // Builds the list of `cam` in `world`.
    void Build(const World& world, const Camera& cam, const Options& options);

    Mat4 view{1.0f}, projection{1.0f}, viewProjection{1.0f};
    Vec3 cameraPosition{0, 0, 0};
    const Light* sun = nullptr;  // the first enabled directional light, or null
    Vec3 lightDirection{0.3f, -1.0f, 0.4f};
    ShadowView shadow;

    std::vector<DrawInstance> instances;
    std::vector<Mat4> bones;
    std::vector<DrawBatch> opaque;       // front to back within each kind
    std::vector<DrawBatch> transparent;  // back to front
    std::vector<DrawBatch> casters;      // into the shadow map (only `world` of their instances is used)

    // Figures of the last build.
    int considered = 0;  // renderer parts and particles looked at
    int visible = 0;     // of those, inside the camera's view
    int culled = 0;      // outside both the view and the shadow box

private:
    struct Item {
        MeshKey mesh;
        SurfaceKey surface;
        uint8_t flags = 0;
        bool inView = false;
        bool castsShadow = false;
        DrawInstance inst;
        int firstBone = -1;
        int boneCount = 0;
        float depth = 0;
        uint64_t key = 0;
    };
    void Add(const Item& item);
    void AddMeshRenderers(const World& world, const Camera& cam);
    void AddParticles(const World& world, const Camera& cam);
    void FitShadow(const Camera& cam, const Options& o);
    void Batch(std::vector<DrawBatch>& out, bool transparent, bool forShadow);
    bool Place(Item& it, const Vec3& lo, const Vec3& hi);

    Frustum viewFrustum_, shadowFrustum_;
    int boneAlign_ = 1;
    std::vector<Item> items_;
    std::vector<uint32_t> order_;
};

// The camera's view matrix (the engine looks along +Z; GL along -Z) and projection (GL clip
// space).
Mat4 CameraView(const Camera& cam);
Mat4 CameraProjection(const Camera& cam, float aspect);
// The surface an engine material gives (the rules every renderer follows): tint from "_Color"
// (or "_BaseColor"; white when neither is set), texture from "_MainTex" (or "_BaseMap") with its tiling, glow from
// "_EmissionColor"; alpha below 1 blends.
void ResolveSurface(const Material* m, DrawInstance& inst, SurfaceKey& surface, uint8_t& flags);

}  // namespace tabby

/*
 * Turns a world and a camera into batches of instances. Build clears the arrays, sets the view and
 * the sun, then fits the shadow box before gathering items, because Place culls against both
 * frustums. The gathering passes give each part or particle its surface and matrices, and Place
 * drops what neither the view nor the shadow map needs. Batch then runs three times over the same
 * items, for opaque, blended and shadow drawing, each time appending to the one instance array, so
 * an item that is seen and casts a shadow appears there twice.
 */
#include "engine/render/draw_list.h"

#include <algorithm>
#include <cmath>
#include <glm/gtc/matrix_transform.hpp>

#include "engine/anim/particle_system.h"
#include "engine/core/game_object.h"
#include "engine/core/world.h"
#include "engine/render/camera.h"
#include "engine/render/light.h"
#include "engine/render/material.h"
#include "engine/render/model_renderer.h"
#include "engine/render/renderer.h"

namespace tabby {

namespace {

// How far above the covered area the shadow map still catches casters (roofs, trees).
constexpr float kShadowCasterReach = 60;
// The grey of a stand-in box.
constexpr Color kStandInColor{0.62f, 0.62f, 0.66f, 1};

// Folds v into the running hash h. The shifts of h make the order of the values count.
uint64_t Mix(uint64_t h, uint64_t v) {
    h ^= v + 0x9e3779b97f4a7c15ull + (h << 6) + (h >> 2);
    return h;
}

// Flags fill the top 8 bits, then come 24 bits of surface hash and 32 bits of mesh hash. The key
// only brings equal items together: different meshes may share a hash, so Batch compares the real
// values before joining. Pointers feed the hash, so the order of kinds can change from run to run.
uint64_t SortKey(const MeshKey& m, const SurfaceKey& s, uint8_t flags) {
    uint64_t surface =
        Mix(Mix(0, uint64_t(reinterpret_cast<uintptr_t>(s.texture))), uint64_t(reinterpret_cast<uintptr_t>(s.image)));
    // A capsule of radius 50 and height 200 packs to 50 * 65536 + 200 = 3277000 before it is mixed
    // in.
    uint64_t mesh = Mix(Mix(Mix(0, uint64_t(reinterpret_cast<uintptr_t>(m.model))), uint64_t(m.primitive)),
                        uint64_t(m.capsuleRadiusCm) << 16 | uint64_t(m.capsuleHeightCm));
    return uint64_t(flags) << 56 | (surface & 0xffffffull) << 32 | (mesh & 0xffffffffull);
}

}  // namespace

// Uses position and rotation only, so a scale on the camera's object does not stretch the picture.
// The z flip comes last: a point 5 ahead of the camera is at +5 before it and at -5 after.
Mat4 CameraView(const Camera& cam) {
    const Transform* t = cam.transform();
    Mat4 world = glm::translate(Mat4(1.0f), t->position()) * glm::mat4_cast(t->rotation());
    return glm::scale(Mat4(1.0f), Vec3(1, 1, -1)) * glm::inverse(world);
}

Mat4 CameraProjection(const Camera& cam, float aspect) {
    if (cam.orthographic) {
        // The size is half the height of the view: size 5 at aspect 2 shows 10 units by 20.
        float h = cam.orthographicSize, w = h * aspect;
        return glm::ortho(-w, w, -h, h, cam.nearClipPlane, cam.farClipPlane);
    }
    return glm::perspective(glm::radians(cam.fieldOfView), aspect, cam.nearClipPlane, cam.farClipPlane);
}

// Colour, tiling, glow and surface are written afresh, but flags only gains bits, so what the
// caller set stays. A null material leaves plain white without a texture.
void ResolveSurface(const Material* m, DrawInstance& inst, SurfaceKey& surface, uint8_t& flags) {
    inst.color = Color::White();
    inst.uvST = Vec4(1, 1, 0, 0);
    inst.emission = Vec4(0);
    surface = SurfaceKey{};
    if (!m) return;
    // A tint never set draws white, as the shaders' default tint is.
    inst.color = Color::White();
    // The later name wins, so _Color overrides _BaseColor when both are set. The list is read
    // directly because GetColor gives transparent black for a missing name, which would make an
    // unset tint invisible.
    for (const char* name : {"_BaseColor", "_Color"})
        for (const ColorProperty& c : m->colors)
            if (c.name == name) inst.color = c.value;
    // _BaseMap is chosen only when it holds a texture and _MainTex holds none. The tiling comes
    // from the same name as the texture.
    const char* texName = m->GetTexture("_MainTex") || !m->GetTexture("_BaseMap") ? "_MainTex" : "_BaseMap";
    surface.texture = m->GetTexture(texName);
    Vec2 st = m->GetTextureScale(texName), off = m->GetTextureOffset(texName);
    inst.uvST = Vec4(st.x, st.y, off.x, off.y);
    // A shader that merely declares _EmissionColor passes too; GetColor then returns black, so
    // nothing glows.
    if (m->IsKeywordEnabled("_EMISSION") || m->HasProperty("_EmissionColor")) {
        Color e = m->GetColor("_EmissionColor");
        inst.emission = Vec4(e.r, e.g, e.b, 0);
    }
    if (inst.color.a < 0.999f) flags |= kDrawBlend;
}

// Takes the item's world-space box, decides whether the item is kept and fills in its depth and
// sort key. Mesh, surface and flags must be final before the call, since both the shadow test and
// the key read them. castsShadow comes in as the renderer's setting and leaves as the answer for
// this frame.
bool DrawList::Place(Item& it, const Vec3& lo, const Vec3& hi) {
    ++considered;
    it.inView = viewFrustum_.Overlaps(lo, hi);
    // shadow.enabled is tested before the frustum, which still holds an earlier build's planes
    // when FitShadow returned early.
    it.castsShadow =
        it.castsShadow && shadow.enabled && !(it.flags & (kDrawBlend | kDrawUnlit)) && shadowFrustum_.Overlaps(lo, hi);
    if (!it.inView && !it.castsShadow) {
        ++culled;
        return false;
    }
    if (it.inView) ++visible;
    Vec3 c = (lo + hi) * 0.5f;
    // View space looks along -z, so a box centre at z = -7 has depth 7.
    it.depth = -(view * Vec4(c, 1)).z;
    it.key = SortKey(it.mesh, it.surface, it.flags);
    return true;
}

void DrawList::Add(const Item& item) { items_.push_back(item); }

void DrawList::AddMeshRenderers(const World& world, const Camera& cam) {
    auto* reg = world.FindSystem<RendererRegistry>();
    if (!reg) return;
    for (Renderer* r : reg->items()) {
        GameObject* go = r->gameObject();
        if (!cam.DrawsLayer(go->layer()) || go->IsDestroyPending()) continue;
        const Mat4 objWorld = go->transform()->localToWorldMatrix();
        if (auto* model = dynamic_cast<ModelRenderer*>(r)) {
            model->EnsurePosed();
            Item it;
            it.castsShadow = r->castShadows;
            it.inst.params.x = r->receiveShadows ? 1 : 0;
            if (model->isStandIn()) {
                Vec3 size = model->standInSize;
                it.mesh.primitive = PrimitiveMesh::Box;
                // Lifted by half its height, so a centred unit box scaled to 2 high spans 0 to 2
                // above the object's origin.
                it.inst.world = glm::scale(glm::translate(objWorld, Vec3(0, size.y * 0.5f, 0)), size);
                it.inst.color = kStandInColor;
                Vec3 lo, hi;
                TransformBounds(objWorld, model->boundsMin(), model->boundsMax(), lo, hi);
                if (Place(it, lo, hi)) Add(it);
                continue;
            }
            // These remember where the last palette was put in bones, so following parts with the
            // same palette reuse it. A return to an earlier palette after a different one stores a
            // second copy.
            int lastPalette = -1, paletteFirst = -1;
            for (const ModelPart& part : model->parts()) {
                Item p = it;
                p.mesh.model = part.primitive;
                // A material in the part's slot replaces the model's own entirely, its image and
                // double-sidedness included.
                const Material* over = part.slot >= 0 ? r->sharedMaterial(part.slot) : nullptr;
                if (over) {
                    ResolveSurface(over, p.inst, p.surface, p.flags);
                } else if (const ModelMaterial* mm = model->modelMaterial(part)) {
                    p.inst.color = mm->baseColor;
                    p.inst.emission = Vec4(mm->emissive, 0);
                    // The surface points into the model's image list, so that list must stay in
                    // place while the batches are used. A missing or failed image leaves the
                    // pointer null.
                    if (mm->image >= 0 && model->data()->images[size_t(mm->image)].ok())
                        p.surface.image = &model->data()->images[size_t(mm->image)];
                    if (mm->alpha == ModelAlpha::Blend || p.inst.color.a < 0.999f) p.flags |= kDrawBlend;
                    if (mm->doubleSided) p.flags |= kDrawDoubleSided;
                }
                if (part.palette >= 0) {
                    p.flags |= kDrawSkinned;
                    p.inst.world = objWorld;
                    const auto& palette = model->jointPalettes()[size_t(part.palette)];
                    if (part.palette != lastPalette) {  // parts of one skin share its matrices
                        paletteFirst = -1;
                        lastPalette = part.palette;
                    }
                    p.boneCount = int(palette.size());
                    p.firstBone = paletteFirst;
                } else {
                    // Rigid parts also need their node's placement within the model; skinned ones
                    // get theirs from the joint matrices.
                    p.inst.world = objWorld * model->nodeMatrices()[size_t(part.node)];
                }
                Vec3 lo, hi;
                // The part's bounds are placed by the object's matrix alone, even for rigid parts,
                // so they must already be in the object's space.
                TransformBounds(objWorld, part.boundsMin, part.boundsMax, lo, hi);
                if (!Place(p, lo, hi)) continue;
                // Matrices are copied only once a part has survived Place, so a wholly culled skin
                // adds none. With boneAlign 4 and 6 matrices stored, two identities are added and
                // the palette starts at 8.
                if (p.boneCount > 0 && p.firstBone < 0) {
                    const auto& palette = model->jointPalettes()[size_t(part.palette)];
                    // Each palette starts where the GPU may bind it (a multiple of boneAlign).
                    while (bones.size() % size_t(boneAlign_)) bones.push_back(Mat4(1.0f));
                    paletteFirst = int(bones.size());
                    bones.insert(bones.end(), palette.begin(), palette.end());
                    p.firstBone = paletteFirst;
                }
                Add(p);
            }
            continue;
        }
        if (!dynamic_cast<MeshRenderer*>(r)) continue;
        auto* mf = go->GetComponent<MeshFilter>();
        if (!mf || mf->mesh == PrimitiveMesh::None) continue;
        Item it;
        it.castsShadow = r->castShadows;
        PrimitiveShape shape = ShapeOf(*mf);
        it.mesh = shape.mesh;
        it.inst.world = objWorld * glm::scale(Mat4(1.0f), shape.scale);
        ResolveSurface(r->sharedMaterial(0), it.inst, it.surface, it.flags);
        it.inst.params.x = r->receiveShadows ? 1 : 0;
        if (mf->mesh == PrimitiveMesh::Plane || mf->mesh == PrimitiveMesh::Quad) it.flags |= kDrawDoubleSided;
        Vec3 half = mf->halfExtents(), lo, hi;
        TransformBounds(objWorld, -half, half, lo, hi);
        if (Place(it, lo, hi)) Add(it);
    }
}

void DrawList::AddParticles(const World& world, const Camera& cam) {
    auto* reg = world.FindSystem<ParticleRegistry>();
    if (!reg) return;
    // Camera-facing squares: the camera's right and up axes span each particle's quad.
    const Quat rot = cam.transform()->rotation();
    // fwd points back towards the camera, which looks along +z. It fills the quad matrix's third
    // column and is not scaled by the size.
    const Vec3 right = rot * Vec3(1, 0, 0), up = rot * Vec3(0, 1, 0), fwd = rot * Vec3(0, 0, -1);
    for (ParticleSystem* ps : reg->items()) {
        if (!cam.DrawsLayer(ps->gameObject()->layer()) || ps->particleCount() == 0) continue;
        const Color c = ps->startColor;
        for (const Particle& p : ps->particles()) {
            const float s = ps->startSize;
            Item it;
            it.mesh.primitive = PrimitiveMesh::Quad;
            it.flags = kDrawBlend | kDrawUnlit | kDrawDoubleSided;
            it.inst.world = Mat4(Vec4(right * s, 0), Vec4(up * s, 0), Vec4(fwd, 0), Vec4(p.position, 1));
            // Particles fade out evenly: age 1 of lifetime 4 leaves 0.75 of the alpha. The test
            // avoids dividing by a zero lifetime.
            float life = p.lifetime > 0 ? Clamp01(1 - p.age / p.lifetime) : 1;
            it.inst.color = Color(c.r, c.g, c.b, c.a * life);
            it.inst.params.x = 0;
            // 0.71 is just over half the diagonal of a unit square, so the box holds the quad
            // however the camera is turned: size 2 gives 1.42 against 1.414.
            Vec3 r(s * 0.71f);
            if (Place(it, p.position - r, p.position + r)) Add(it);
        }
    }
}

// Needs sun and lightDirection to be set already. After an early return the shadow view stays
// disabled and Place lets nothing cast.
void DrawList::FitShadow(const Camera& cam, const Options& o) {
    shadow = ShadowView{};
    if (!o.shadows || !sun || o.shadowDistance <= 0) return;
    // A sphere around the part of the camera's view the shadows cover keeps the map steady
    // while the camera turns.
    const Transform* t = cam.transform();
    // Near 0.3, far 100 and distance 20 cover 0.3 to 20. The range is at least 0.1 deep unless the
    // camera's far plane cuts it shorter.
    const float n = cam.nearClipPlane, f = std::min(cam.farClipPlane, std::max(n + 0.1f, o.shadowDistance));
    Vec3 corners[8];
    // The bits of i pick the corner: bit 0 right, bit 1 top, bit 2 far, so i = 5 is right, bottom,
    // far.
    for (int i = 0; i < 8; ++i) {
        float d = (i & 4) ? f : n;
        float h = cam.orthographic ? cam.orthographicSize : std::tan(glm::radians(cam.fieldOfView) * 0.5f) * d;
        float w = h * o.aspect;
        Vec3 local((i & 1) ? w : -w, (i & 2) ? h : -h, d);
        corners[i] = t->position() + t->rotation() * local;
    }
    Vec3 centre(0);
    for (const Vec3& c : corners) centre += c * 0.125f;
    float radius = 0;
    for (const Vec3& c : corners) radius = std::max(radius, glm::length(c - centre));
    // Rounding up absorbs small float differences between frames, which would otherwise resize the
    // texels: 14.2 becomes 15.
    radius = std::ceil(radius);
    const Vec3 L = glm::normalize(lightDirection);
    // lookAt needs an up vector that is not parallel to the view direction, so a nearly vertical
    // light uses z instead.
    const Vec3 up = std::fabs(L.y) > 0.99f ? Vec3(0, 0, 1) : Vec3(0, 1, 0);
    const Mat4 lightView = glm::lookAt(centre - L * (radius + kShadowCasterReach), centre, up);
    // With radius 20 the eye sits 80 back and the depth runs to 100: the sphere fills 60 to 100,
    // and the first 60 are left for casters in front of it.
    Mat4 proj = glm::ortho(-radius, radius, -radius, radius, 0.0f, 2 * radius + kShadowCasterReach);
    // Snap to whole texels, so a moving camera does not make shadow edges crawl.
    Mat4 vp = proj * lightView;
    const float halfRes = float(std::max(1, o.shadowResolution)) * 0.5f;
    // The world origin serves as the fixed point. At resolution 1024, an x of 0.1 is texel 51.2,
    // so the projection shifts by -0.2 / 512 to land on 51.
    Vec4 origin = vp * Vec4(0, 0, 0, 1);
    Vec2 texel(origin.x * halfRes, origin.y * halfRes);
    Vec2 snap = (glm::round(texel) - texel) / halfRes;
    proj[3][0] += snap.x;
    proj[3][1] += snap.y;
    shadow.enabled = true;
    shadow.viewProj = proj * lightView;
    shadow.worldTexel = 2 * radius / (2 * halfRes);
    shadowFrustum_ = Frustum(shadow.viewProj);
}

// Sorts the chosen items, then appends them to out, merging neighbours that can share a draw. For
// shadows the transparent argument is ignored, and casters outside the view are included.
void DrawList::Batch(std::vector<DrawBatch>& out, bool transparent, bool forShadow) {
    order_.clear();
    for (uint32_t i = 0; i < items_.size(); ++i) {
        const Item& it = items_[i];
        if (forShadow ? it.castsShadow : (it.inView && bool(it.flags & kDrawBlend) == transparent)) order_.push_back(i);
    }
    if (transparent) {
        // Blending needs strict depth order, so equal surfaces merge only when they happen to be
        // neighbours.
        std::sort(order_.begin(), order_.end(),
                  [&](uint32_t a, uint32_t b) { return items_[a].depth > items_[b].depth; });
    } else if (forShadow) {
        std::sort(order_.begin(), order_.end(), [&](uint32_t a, uint32_t b) {
            const Item &x = items_[a], &y = items_[b];
            // Only the mesh hash and the skinned bit count here, so casters with different
            // textures can share a batch.
            uint64_t kx = (x.key & 0xffffffffull) | (uint64_t(x.flags & kDrawSkinned) << 56);
            uint64_t ky = (y.key & 0xffffffffull) | (uint64_t(y.flags & kDrawSkinned) << 56);
            return kx < ky;
        });
    } else {
        // Same mesh and surface side by side, nearer first among equals (less overdraw).
        std::sort(order_.begin(), order_.end(), [&](uint32_t a, uint32_t b) {
            const Item &x = items_[a], &y = items_[b];
            return x.key != y.key ? x.key < y.key : x.depth < y.depth;
        });
    }
    for (uint32_t i : order_) {
        const Item& it = items_[i];
        DrawBatch* last = out.empty() ? nullptr : &out.back();
        const bool skinned = it.flags & kDrawSkinned;
        // Skinned items never join, as a batch holds a single bone range. The instances of a batch
        // must also form one unbroken run in the array.
        const bool joins = last && !skinned && !(last->flags & kDrawSkinned) && last->mesh == it.mesh &&
                           (forShadow || (last->surface == it.surface && last->flags == it.flags)) &&
                           last->firstInstance + last->instanceCount == int(instances.size());
        if (joins) {
            ++last->instanceCount;
        } else {
            DrawBatch b;
            b.mesh = it.mesh;
            b.surface = forShadow ? SurfaceKey{} : it.surface;
            b.flags = forShadow ? uint8_t(it.flags & kDrawSkinned) : it.flags;
            b.firstInstance = int(instances.size());
            b.instanceCount = 1;
            b.firstBone = it.firstBone;
            b.boneCount = it.boneCount;
            out.push_back(b);
        }
        instances.push_back(it.inst);
    }
}

void DrawList::Build(const World& world, const Camera& cam, const Options& o) {
    items_.clear();
    instances.clear();
    bones.clear();
    opaque.clear();
    transparent.clear();
    casters.clear();
    considered = visible = culled = 0;
    view = CameraView(cam);
    projection = CameraProjection(cam, o.aspect);
    viewProjection = projection * view;
    cameraPosition = cam.transform()->position();
    viewFrustum_ = Frustum(viewProjection);
    sun = nullptr;
    // The direction used when there is no directional light; it is not of unit length, hence the
    // normalize below.
    lightDirection = Vec3(0.3f, -1.0f, 0.4f);
    if (auto* lights = world.FindSystem<LightRegistry>())
        for (const Light* l : lights->items())
            if (!sun && l->type == LightType::Directional) sun = l;
    if (sun) lightDirection = sun->transform()->forward();
    lightDirection = glm::normalize(lightDirection);
    // At least 1, as the padding loop takes a remainder by it.
    boneAlign_ = std::max(1, o.boneAlign);
    FitShadow(cam, o);
    AddMeshRenderers(world, cam);
    AddParticles(world, cam);
    Batch(opaque, false, false);
    Batch(transparent, true, false);
    Batch(casters, false, true);
}

}  // namespace tabby

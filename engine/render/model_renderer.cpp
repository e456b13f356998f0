/*
 * Bind() looks the file up, keeps a share in its data and turns the wanted nodes into a flat list
 * of parts, with one joint palette per skin in use. Local poses become file-space matrices, which
 * ComputeMatrices() moves into object space and multiplies into the palettes. EnsurePosed()
 * repeats that path for a new frame when the model is animated, while the bounds stay as Bind()
 * left them. A failed lookup ends in StandIn(), which leaves no data and no parts.
 */
#include "engine/render/model_renderer.h"

#include <set>

#include "engine/core/clock.h"
#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/model/model_library.h"
#include "engine/render/frustum.h"

namespace tabby {

namespace {

// Skinned meshes get this much room around their rest-pose bounds for the poses of their clips.
constexpr float kSkinnedBoundsMargin = 0.25f;

// Warns once per file, node and reason: many objects may share one broken file.
void WarnOnce(const std::string& text) {
    static std::set<std::string> said;
    if (said.insert(text).second) LogWarning(text);
}

}  // namespace

void ModelRenderer::Awake() { Bind(); }

void ModelRenderer::StandIn(const std::string& why) {
    WarnOnce("model " + model + (node.empty() ? "" : " node '" + node + "'") + ": " + why +
             "; drawn as a stand-in box");
    // Parts point into the model's data, so they are dropped along with it; isStandIn() and
    // EnsurePosed() go by the null data_.
    data_.reset();
    parts_.clear();
    palettes_.clear();
    paletteSkins_.clear();
    animated_ = false;
    // Centred in x and z with its base at y 0: the default size spans -0.25 to 0.25 across and 0
    // to 0.5 up.
    boundsMin_ = Vec3(-standInSize.x * 0.5f, 0, -standInSize.z * 0.5f);
    boundsMax_ = Vec3(standInSize.x * 0.5f, standInSize.y, standInSize.z * 0.5f);
}

Animator* ModelRenderer::FindAnimator() {
    if (animator) return animator.get();
    return gameObject()->GetComponentInParent<Animator>();
}

const ModelMaterial* ModelRenderer::modelMaterial(const ModelPart& p) const {
    if (!data_ || !p.primitive || p.primitive->material < 0) return nullptr;
    return &data_->materials[size_t(p.primitive->material)];
}

void ModelRenderer::Bind() {
    bound_ = true;
    // Forgets the posed frame, so a rebind within the same frame still gets its animated pose.
    posedFrame_ = -1;
    const ModelLibrary::Entry& e = ModelLibrary::Get(model);
    if (!e.model) return StandIn(e.error);
    std::vector<int> tops;
    int chosen = -1;
    if (node.empty()) {
        tops = e.model->roots;
    } else {
        chosen = e.model->FindNode(node);
        if (chosen < 0) return StandIn("the file has no node '" + node + "'");
        tops = {chosen};
    }
    data_ = e.model;
    const ModelData& d = *data_;
    RestPose(d, rest_);
    pose_ = rest_;
    fadePose_ = rest_;
    NodeMatrices(d, rest_, fileMatrices_);
    // The chosen node's translation and rotation give way to the object's; its scale stays.
    adjust_ = Mat4(1.0f);
    if (chosen >= 0) {
        const Vec3 s = d.nodes[size_t(chosen)].scale;
        // The inverse cancels the node's whole file placement, parents included, before its own
        // scale is put back: a node at x 3 with scale 2 ends up at the origin with scale 2, and
        // the nodes below it follow.
        adjust_ = glm::scale(Mat4(1.0f), s) * glm::inverse(fileMatrices_[size_t(chosen)]);
    }
    parts_.clear();
    paletteSkins_.clear();
    for (int top : tops)
        for (int n : d.Subtree(top)) {
            const ModelNode& nd = d.nodes[size_t(n)];
            if (nd.mesh < 0) continue;
            for (const ModelPrimitive& prim : d.meshes[size_t(nd.mesh)].primitives) {
                ModelPart part;
                part.primitive = &prim;
                part.node = n;
                if (prim.material >= 0) {
                    const std::string& mat = d.materials[size_t(prim.material)].name;
                    // The loop runs on after a match, so when a name is listed twice the last slot
                    // wins.
                    for (size_t i = 0; i < slots.size(); ++i)
                        if (slots[i] == mat) part.slot = int(i);
                }
                if (prim.skinned() && nd.skin >= 0) {
                    auto it = std::find(paletteSkins_.begin(), paletteSkins_.end(), nd.skin);
                    // Taken before push_back, which may invalidate `it`; for a skin not yet listed
                    // this equals the size, the index the push then fills.
                    part.palette = int(it - paletteSkins_.begin());
                    if (it == paletteSkins_.end()) paletteSkins_.push_back(nd.skin);
                }
                parts_.push_back(part);
            }
        }
    palettes_.assign(paletteSkins_.size(), {});
    // ComputeMatrices() writes joints by index without resizing, so each palette gets its full
    // length here.
    for (size_t i = 0; i < paletteSkins_.size(); ++i)
        palettes_[i].assign(d.skins[size_t(paletteSkins_[i])].joints.size(), Mat4(1.0f));
    animated_ = false;
    Animator* a = d.clips.empty() ? nullptr : FindAnimator();  // a model without clips is drawn as placed
    if (a) {
        for (const AnimatorMotion& m : a->motions) {
            const ModelClip* clip = d.FindClip(m.clip);
            if (!clip) {
                WarnOnce("model " + model + ": no clip '" + m.clip + "' for the animator state '" + m.state + "'");
                continue;
            }
            a->SetClipLength(m.clip, clip->duration);
            // One motion with a known clip is enough; with none, EnsurePosed() leaves the rest
            // pose standing.
            animated_ = true;
        }
    }
    ComputeMatrices();
    ComputeBounds();
}

void ModelRenderer::ComputeMatrices() {
    const ModelData& d = *data_;
    objectMatrices_.resize(fileMatrices_.size());
    for (size_t i = 0; i < fileMatrices_.size(); ++i) objectMatrices_[i] = adjust_ * fileMatrices_[i];
    for (size_t p = 0; p < palettes_.size(); ++p) {
        const ModelSkin& skin = d.skins[size_t(paletteSkins_[p])];
        for (size_t j = 0; j < skin.joints.size(); ++j)
            palettes_[p][j] = objectMatrices_[size_t(skin.joints[j])] * skin.inverseBind[j];
    }
}

void ModelRenderer::ComputeBounds() {
    boundsMin_ = Vec3(INFINITY);
    boundsMax_ = Vec3(-INFINITY);
    for (ModelPart& part : parts_) {
        Vec3 lo = part.primitive->boundsMin, hi = part.primitive->boundsMax;
        if (part.palette >= 0) {
            // A skinned part 2 units high gains 0.5 at each end, 3 in all.
            Vec3 room = (hi - lo) * kSkinnedBoundsMargin;
            lo -= room;
            hi += room;
        }
        TransformBounds(objectMatrices_[size_t(part.node)], lo, hi, part.boundsMin, part.boundsMax);
        boundsMin_ = glm::min(boundsMin_, part.boundsMin);
        boundsMax_ = glm::max(boundsMax_, part.boundsMax);
    }
    // With no parts the inverted infinities would remain, so the box collapses to the origin.
    if (parts_.empty()) boundsMin_ = boundsMax_ = Vec3(0);
}

void ModelRenderer::EnsurePosed() {
    if (!bound_) Bind();
    if (!data_ || !animated_) return;
    const int64_t frame = Time::frameCount();
    if (frame == posedFrame_) return;
    posedFrame_ = frame;
    Animator* a = FindAnimator();
    if (!a) return;
    const ModelData& d = *data_;
    const AnimatorMotion* cur = a->currentMotion();
    const ModelClip* clip = cur ? d.FindClip(cur->clip) : nullptr;
    // Starting from rest keeps last frame's values out of whatever the clip does not write.
    pose_ = rest_;
    if (clip) SampleClip(*clip, a->clipTime(), cur->loop, pose_);
    if (const AnimatorMotion* old = a->fadingMotion()) {
        if (const ModelClip* oldClip = d.FindClip(old->clip)) {
            fadePose_ = rest_;
            SampleClip(*oldClip, a->fadingTime(), old->loop, fadePose_);
            // The blend ends up in fadePose_, so the swap hands it to pose_ without a copy.
            BlendPoses(fadePose_, pose_, a->fadeWeight());
            pose_.swap(fadePose_);
        }
    }
    NodeMatrices(d, pose_, fileMatrices_);
    ComputeMatrices();
}

bool ModelRenderer::NodeMatrix(const std::string& name, Mat4& out) {
    EnsurePosed();
    if (!data_) return false;
    int n = data_->FindNode(name);
    if (n < 0) return false;
    out = objectMatrices_[size_t(n)];
    return true;
}

}  // namespace tabby

// ModelRenderer: draws one node of a model file (`model`, a path in the content pack) with
// every node below it, in the object's place: the node's own translation and rotation give way
// to the object's transform (its scale stays). An empty `node` draws the whole file as placed
// in it. Skinned meshes follow their joints, posed from the clips an Animator picks (the
// `animator` field, else the nearest Animator on this object or above it; see Animator's
// motions).
//
// Materials: each model material draws its base colour and image; `slots` names model
// materials and `materials` (one per slot, from Renderer) replaces them, so the game can put a
// look texture on a shared material the model uses. material() and instanceMaterials() give
// this renderer its own copies, as on any renderer.
//
// A file that cannot be used, or a node it does not have, leaves the object drawn as a plain
// stand-in box of `standInSize` resting on the object's origin; a warning says why, once per
// file and node. The content checker reports the same problems before the game runs.
#pragma once
#include <memory>
#include <string>
#include <vector>

#include "engine/anim/animator.h"
#include "engine/model/model_data.h"
#include "engine/model/model_pose.h"
#include "engine/render/renderer.h"

namespace tabby {

// One drawn primitive of a model renderer.
struct ModelPart {
    const ModelPrimitive* primitive = nullptr;
    int node = -1;            // the file node that draws it
    int slot = -1;            // index into `slots` / `materials` replacing its material, -1: none
    int palette = -1;         // index into jointPalettes() for skinned parts, -1: rigid
    Vec3 boundsMin{0, 0, 0};  // in object space, in the rest pose (skinned: with room to move)
    Vec3 boundsMax{0, 0, 0};
};

class ModelRenderer : public Renderer {
public:
    std::string model;               // a model file of the pack ("models/props.glb")
    std::string node;                // the node drawn with everything below it; empty: the whole file
    std::vector<std::string> slots;  // model material names that `materials` replaces, in order
    Ref<Animator> animator;          // empty: the nearest Animator on this object or above
    Vec3 standInSize{0.5f, 0.5f, 0.5f};

    // Loads the file and finds the node (done when the object wakes; again after a change of
    // `model` or `node`).
    void Bind();
    bool bound() const { return bound_; }
    // True when the file or node could not be used and the stand-in box shows instead.
    bool isStandIn() const { return bound_ && !data_; }
    const ModelData* data() const { return data_.get(); }
    const std::vector<ModelPart>& parts() const { return parts_; }
    // The model material a part draws when no slot replaces it (null: plain white).
    const ModelMaterial* modelMaterial(const ModelPart& p) const;

    // Poses the model for the current frame (once per frame; later calls return at once).
    void EnsurePosed();
    // Node placements in object space, per file node, as last posed.
    const std::vector<Mat4>& nodeMatrices() const { return objectMatrices_; }
    // Joint matrices (object space times inverse bind) of each skinned palette.
    const std::vector<std::vector<Mat4>>& jointPalettes() const { return palettes_; }
    // The object-space placement of the node named `name`; false when the model has none.
    bool NodeMatrix(const std::string& name, Mat4& out);
    // Object-space bounds of everything drawn (the stand-in's box when it shows).
    Vec3 boundsMin() const { return boundsMin_; }
    Vec3 boundsMax() const { return boundsMax_; }
    bool animated() const { return animated_; }

    void Awake() override;

    TABBY_COMPONENT_OF(ModelRenderer, Renderer, FIELDS(model, node, slots, animator, standInSize))

private:
    void StandIn(const std::string& why);
    Animator* FindAnimator();
    void ComputeMatrices();
    void ComputeBounds();

    bool bound_ = false;
    std::shared_ptr<const ModelData> data_;
    std::vector<ModelPart> parts_;
    std::vector<int> paletteSkins_;  // skin index of each palette
    std::vector<std::vector<Mat4>> palettes_;
    std::vector<NodePose> pose_, fadePose_, rest_;
    std::vector<Mat4> fileMatrices_, objectMatrices_;
    Mat4 adjust_{1.0f};  // file space of the chosen node to object space
    bool animated_ = false;
    int64_t posedFrame_ = -1;
    Vec3 boundsMin_{0, 0, 0}, boundsMax_{0, 0, 0};
};

}  // namespace tabby

/*
 * Stores placement relative to the parent and derives world values by walking up the parent chain
 * on each request, so moving a parent needs no work on its children. World setters convert into
 * the parent's space and then go through the local setters, which refuse non-finite numbers and
 * count the change. SetParent edits both sides of the parent link and then tells the world, which
 * keeps the list of roots and the active state.
 */
#include "engine/core/transform.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/object_path.h"
#include "engine/core/world.h"

namespace tabby {

namespace {
bool Finite(const Vec3& v) { return std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z); }
}  // namespace

// The description is built once, on the first call. Its field getters hand out raw addresses, so a
// write through them skips the setters' checks and the change count.
const TypeInfo* Transform::StaticType() {
    static const TypeInfo* t = [] {
        auto* ti = new TypeInfo();
        ti->name = "Transform";
        ti->base = Component::StaticType();
        ti->isComponent = true;
        ti->fields.push_back({"localPosition", OpsOf<Vec3>(),
                              [](Object* o) -> void* { return &static_cast<Transform*>(o)->localPosition_; }});
        ti->fields.push_back({"localRotation", OpsOf<Quat>(),
                              [](Object* o) -> void* { return &static_cast<Transform*>(o)->localRotation_; }});
        ti->fields.push_back(
            {"localScale", OpsOf<Vec3>(), [](Object* o) -> void* { return &static_cast<Transform*>(o)->localScale_; }});
        AddType(ti);
        return ti;
    }();
    return t;
}

void Transform::setLocalPosition(const Vec3& p) {
    if (!Finite(p)) {
        LogError("position of " + gameObject()->name() + " ignored: not a finite number");
        return;
    }
    localPosition_ = p;
    changed();
}

void Transform::setLocalRotation(const Quat& q) {
    if (!std::isfinite(q.w) || !std::isfinite(q.x) || !std::isfinite(q.y) || !std::isfinite(q.z)) {
        LogError("rotation of " + gameObject()->name() + " ignored: not a finite number");
        return;
    }
    // Normalizing here keeps the drift of repeated products, as in Rotate, out of the stored
    // rotation.
    localRotation_ = glm::normalize(q);
    changed();
}

Mat4 Transform::localToWorldMatrix() const {
    // Applied right to left: scale, rotation, translation, then the parent's matrix. With scale 2,
    // position (3, 0, 0), no rotation and no parent, the point (1, 0, 0) lands at (5, 0, 0).
    Mat4 local = glm::translate(Mat4(1.0f), localPosition_) * glm::mat4_cast(localRotation_) *
                 glm::scale(Mat4(1.0f), localScale_);
    return parent_ ? parent_->localToWorldMatrix() * local : local;
}

Mat4 Transform::worldToLocalMatrix() const { return glm::inverse(localToWorldMatrix()); }

Vec3 Transform::position() const {
    if (!parent_) return localPosition_;
    return Vec3(parent_->localToWorldMatrix() * Vec4(localPosition_, 1.0f));
}

Quat Transform::rotation() const { return parent_ ? parent_->rotation() * localRotation_ : localRotation_; }

Vec3 Transform::lossyScale() const { return parent_ ? parent_->lossyScale() * localScale_ : localScale_; }

void Transform::setPosition(const Vec3& p) {
    if (!parent_) return setLocalPosition(p);
    setLocalPosition(Vec3(parent_->worldToLocalMatrix() * Vec4(p, 1.0f)));
}

void Transform::setRotation(const Quat& q) {
    if (!parent_) return setLocalRotation(q);
    setLocalRotation(glm::inverse(parent_->rotation()) * q);
}

Vec3 Transform::TransformPoint(const Vec3& p) const { return Vec3(localToWorldMatrix() * Vec4(p, 1.0f)); }
Vec3 Transform::InverseTransformPoint(const Vec3& p) const { return Vec3(worldToLocalMatrix() * Vec4(p, 1.0f)); }

void Transform::Translate(const Vec3& d, bool worldSpace) {
    // A local offset is turned by the world rotation but not scaled, so its length is in world
    // units either way.
    setPosition(position() + (worldSpace ? d : rotation() * d));
}

void Transform::Rotate(const Vec3& e, bool worldSpace) {
    // With r on the left the turn is about the world axes, with r on the right about the object's
    // own current axes.
    Quat r = QuatFromEuler(e);
    if (worldSpace)
        setRotation(r * rotation());
    else
        setLocalRotation(localRotation_ * r);
}

void Transform::LookAt(const Vec3& target, const Vec3& up) {
    Vec3 d = target - position();
    // A target this close gives no usable direction, so the rotation stays as it is.
    if (glm::length(d) < 1e-6f) return;
    setRotation(QuatLookRotation(d, up));
}

bool Transform::IsChildOf(const Transform* t) const {
    // The walk starts at the object itself, so a transform counts as its own child. SetParent
    // relies on this to refuse an object as its own parent.
    for (const Transform* p = this; p; p = p->parent_)
        if (p == t) return true;
    return false;
}

Transform* Transform::root() {
    Transform* t = this;
    while (t->parent_) t = t->parent_;
    return t;
}

void Transform::SetParent(Transform* p, bool keepWorld) {
    if (p == parent_) return;
    if (p && p->IsChildOf(this)) {
        LogError("cannot parent " + gameObject()->name() + " under its own descendant");
        return;
    }
    if (p && p->gameObject()->world() != gameObject()->world()) {
        LogError("cannot parent objects of different worlds");
        return;
    }
    // Read before the link changes, since world values are computed through parent_.
    Vec3 wp = position();
    Quat wr = rotation();
    Vec3 ws = lossyScale();
    Transform* old = parent_;
    if (old) old->children_.erase(std::find(old->children_.begin(), old->children_.end(), this));
    parent_ = p;
    if (p) p->children_.push_back(this);
    if (keepWorld) {
        if (p) {
            localPosition_ = Vec3(p->worldToLocalMatrix() * Vec4(wp, 1.0f));
            localRotation_ = glm::normalize(glm::inverse(p->rotation()) * wr);
            Vec3 ps = p->lossyScale();
            // Divides out the new parent's scale on each axis: world 6 under a parent of 2 becomes
            // local 3. A zero parent axis gives 0 instead of a division by zero.
            localScale_ = Vec3(ps.x != 0 ? ws.x / ps.x : 0, ps.y != 0 ? ws.y / ps.y : 0, ps.z != 0 ? ws.z / ps.z : 0);
        } else {
            localPosition_ = wp;
            localRotation_ = wr;
            localScale_ = ws;
        }
    }
    changed();
    // Told last, once both child lists agree, because the world compares the old and new parent to
    // update its roots.
    if (World* w = gameObject()->world()) w->OnParentChanged(gameObject(), old);
}

Transform* Transform::GetChild(int i) const {
    if (i < 0 || i >= int(children_.size())) {
        LogError("child index " + std::to_string(i) + " out of range for " + gameObject()->name() + " (" +
                 std::to_string(children_.size()) + " children)");
        return nullptr;
    }
    return children_[i];
}

Transform* Transform::Find(const std::string& path) const {
    if (path.empty()) return nullptr;
    std::string err;
    GameObject* go = FindBelow(gameObject(), path, err);
    return go ? go->transform() : nullptr;
}

int Transform::GetSiblingIndex() const {
    if (!parent_) {
        World* w = gameObject()->world();
        if (!w) return 0;
        int i = 0;
        // The list mixes the roots of several scenes, so only those of the same scene are counted:
        // in A1, B1, A2 the index of A2 is 1.
        for (auto* r : w->roots()) {
            if (r == gameObject()) return i;
            if (r->sceneHandle() == gameObject()->sceneHandle()) ++i;
        }
        return 0;
    }
    auto it = std::find(parent_->children_.begin(), parent_->children_.end(), this);
    return int(it - parent_->children_.begin());
}

void Transform::SetSiblingIndex(int i) {
    if (!parent_) {
        // A root moves among the roots of its scene.
        if (World* w = gameObject()->world()) w->SetRootSiblingIndex(gameObject(), i);
        return;
    }
    auto& v = parent_->children_;
    v.erase(std::find(v.begin(), v.end(), this));
    // Clamped after the removal, so size() is the last valid place: among four children the
    // largest int becomes 3, which is the end.
    i = std::clamp(i, 0, int(v.size()));
    v.insert(v.begin() + i, this);
}

void Transform::SetAsLastSibling() { SetSiblingIndex(std::numeric_limits<int>::max()); }

// Registered at start-up so FindType("Transform") works before any object exists.
namespace {
[[maybe_unused]] const TypeInfo* const kTransformType = Transform::StaticType();
}  // namespace

}  // namespace tabby

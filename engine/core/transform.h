// Transform: position, rotation and scale relative to the parent, and the ordered children.
// World values are computed on request from the parent chain.
#pragma once
#include <vector>

#include "engine/core/component.h"

namespace tabby {

class Transform : public Component {
public:
    TABBY_POOLED_NEW_(Transform)
    Vec3 localPosition() const { return localPosition_; }
    Quat localRotation() const { return localRotation_; }
    Vec3 localScale() const { return localScale_; }
    void setLocalPosition(const Vec3& p);
    void setLocalRotation(const Quat& q);
    void setLocalScale(const Vec3& s) {
        localScale_ = s;
        changed();
    }

    Vec3 localEulerAngles() const { return EulerFromQuat(localRotation_); }
    void setLocalEulerAngles(const Vec3& e) { setLocalRotation(QuatFromEuler(e)); }

    Vec3 position() const;
    Quat rotation() const;
    Vec3 eulerAngles() const { return EulerFromQuat(rotation()); }
    void setPosition(const Vec3& p);
    void setRotation(const Quat& q);
    void setEulerAngles(const Vec3& e) { setRotation(QuatFromEuler(e)); }
    // Scale of the whole parent chain times the local scale (ignores rotation shear).
    Vec3 lossyScale() const;

    Vec3 forward() const { return rotation() * Vec3(0, 0, 1); }
    Vec3 right() const { return rotation() * Vec3(1, 0, 0); }
    Vec3 up() const { return rotation() * Vec3(0, 1, 0); }

    Mat4 localToWorldMatrix() const;
    Mat4 worldToLocalMatrix() const;
    Vec3 TransformPoint(const Vec3& p) const;
    Vec3 InverseTransformPoint(const Vec3& p) const;
    Vec3 TransformDirection(const Vec3& d) const { return rotation() * d; }
    Vec3 InverseTransformDirection(const Vec3& d) const { return glm::inverse(rotation()) * d; }

    void Translate(const Vec3& d, bool worldSpace = false);
    // Rotates by Euler degrees about the local axes (default) or the world axes.
    void Rotate(const Vec3& eulerDegrees, bool worldSpace = false);
    void LookAt(const Vec3& worldPoint, const Vec3& up = Vec3(0, 1, 0));

    // Hierarchy.
    Transform* parent() const { return parent_; }
    // Re-parents (null for a root). keepWorld keeps the world placement, else the local one.
    void SetParent(Transform* p, bool keepWorld = true);
    int childCount() const { return int(children_.size()); }
    // Child by index, or null (with an error line) when out of range.
    Transform* GetChild(int i) const;
    const std::vector<Transform*>& children() const { return children_; }
    // The transform a path names below this one ("a/b/c", "#N" for a child index; see
    // object_path.h), or null.
    Transform* Find(const std::string& path) const;
    int GetSiblingIndex() const;
    void SetSiblingIndex(int i);
    void SetAsLastSibling();
    void SetAsFirstSibling() { SetSiblingIndex(0); }
    bool IsChildOf(const Transform* t) const;
    Transform* root();

    // Counts every change of placement (used by physics to notice moves made by code).
    uint64_t changeCount() const { return changes_; }
    // Counts the changes of every transform together: unchanged means nothing moved anywhere.
    static uint64_t anyChangeCount() { return anyChanges_; }

    static const TypeInfo* StaticType();
    const TypeInfo* GetType() const override { return StaticType(); }

private:
    friend class World;
    friend class GameObject;
    friend class TweenSystem;  // writes the positions of running tweens it checked when they started
    void changed() {
        ++changes_;
        ++anyChanges_;
    }
    static inline uint64_t anyChanges_ = 0;
    Vec3 localPosition_{0, 0, 0};
    Quat localRotation_ = QuatIdentity();
    Vec3 localScale_{1, 1, 1};
    Transform* parent_ = nullptr;
    std::vector<Transform*> children_;
    uint64_t changes_ = 0;
};

}  // namespace tabby

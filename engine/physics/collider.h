// Collider: the shape of an object for contacts and ray casts. A collider follows its object's
// transform (moves made by code are seen by the next step and by ray casts at once). With a
// Rigidbody on the same object it is part of that body; without one it is static geometry.
// A trigger reports overlaps (OnTriggerEnter/Stay/Exit) instead of blocking. The enabled flag
// takes it in and out of the simulation.
#pragma once
#include <vector>

#include "engine/core/component.h"
#include "engine/physics/bounds.h"

namespace tabby {

class Rigidbody;
namespace physics_detail {
struct ColliderRec;
}

enum class ColliderKind { Box, Sphere, Capsule, Mesh, Controller };

// A collider's shape in its object's local units (before the object's scale).
struct ColliderShape {
    ColliderKind kind = ColliderKind::Box;
    Vec3 center{0, 0, 0};
    Vec3 size{1, 1, 1};   // box
    float radius = 0.5f;  // sphere, capsule
    float height = 2.0f;  // capsule: full height, ends included
    int direction = 1;    // capsule axis: 0 = X, 1 = Y, 2 = Z
    int mesh = 0;         // mesh collider: primitive mesh kind
    bool operator==(const ColliderShape&) const = default;
};

class Collider : public Behaviour {
public:
    bool isTrigger = false;  // reports overlaps and lets things through
    Vec3 center{0, 0, 0};    // offset of the shape in local units

    // World-space box around the shape (for a capsule, its vertical half size is height / 2).
    Bounds bounds() const;
    // The body this collider is part of (a Rigidbody on the same object), or null.
    Rigidbody* attachedRigidbody() const;
    // The shape in local units; sizes as written (validated when the simulation builds it).
    virtual void Describe(ColliderShape& out) const = 0;
    // Appends the shape's surface as world-space triangles (used to bake navigation meshes).
    void AppendTriangles(std::vector<Vec3>& verts, std::vector<int>& indices) const;

    void OnEnable() override;
    void OnDisable() override;

    TABBY_COMPONENT_OF(Collider, Behaviour, FIELDS(isTrigger, center))

    // The simulation's record of this collider (opaque; null while outside the simulation).
    physics_detail::ColliderRec* physicsRecord() const { return rec_; }

private:
    friend class PhysicsWorld;
    physics_detail::ColliderRec* rec_ = nullptr;
};

}  // namespace tabby

/*
 * Links colliders to the simulation and derives world-space geometry from their shapes. Each
 * subclass supplies its shape through Describe; enabling and disabling add and remove the
 * collider.
 */
#include "engine/physics/collider.h"

#include "engine/core/game_object.h"
#include "engine/physics/internal/collider_geometry.h"
#include "engine/physics/physics_world.h"
#include "engine/physics/rigidbody.h"

namespace tabby {

Bounds Collider::bounds() const {
    ColliderShape s;
    Describe(s);
    return ShapeBounds(s, transform()->localToWorldMatrix());
}

Rigidbody* Collider::attachedRigidbody() const { return gameObject()->GetComponent<Rigidbody>(); }

void Collider::AppendTriangles(std::vector<Vec3>& verts, std::vector<int>& indices) const {
    ColliderShape s;
    Describe(s);
    // The caller's list may already hold other colliders' vertices in world space; only those from
    // here on get this transform.
    const size_t first = verts.size();
    ShapeTriangles(s, verts, indices);
    Mat4 m = transform()->localToWorldMatrix();
    for (size_t i = first; i < verts.size(); ++i) verts[i] = Vec3(m * Vec4(verts[i], 1));
}

void Collider::OnEnable() {
    if (World* w = gameObject()->world()) w->GetSystem<PhysicsWorld>()->Add(this);
}

void Collider::OnDisable() {
    if (World* w = gameObject()->world())
        if (auto* p = w->FindSystem<PhysicsWorld>()) p->Remove(this);
}

}  // namespace tabby

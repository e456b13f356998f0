/*
 * Keeps a joint registered with its world's PhysicsWorld while it is enabled, and turns a world
 * contact point into the body's local anchor.
 */
#include "engine/physics/fixed_joint.h"

#include "engine/core/game_object.h"
#include "engine/physics/physics_world.h"

namespace tabby {

void FixedJoint::SetAnchorWorld(const Vec3& worldPoint) { anchor = transform()->InverseTransformPoint(worldPoint); }

void FixedJoint::OnEnable() {
    if (World* w = gameObject()->world()) w->GetSystem<PhysicsWorld>()->Add(this);
}

void FixedJoint::OnDisable() {
    // Without a PhysicsWorld there is nothing to leave.
    if (World* w = gameObject()->world())
        if (auto* p = w->FindSystem<PhysicsWorld>()) p->Remove(this);
}

}  // namespace tabby

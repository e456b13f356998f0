/*
 * Describes a capsule in local units, passing radius, height and direction on unchecked.
 */
#include "engine/physics/capsule_collider.h"

namespace tabby {

void CapsuleCollider::Describe(ColliderShape& out) const {
    out = ColliderShape{};
    out.kind = ColliderKind::Capsule;
    out.center = center;
    out.radius = radius;
    out.height = height;
    out.direction = direction;
}

}  // namespace tabby

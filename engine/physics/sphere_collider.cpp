/*
 * Describes the ball in a freshly reset shape, so no earlier values linger.
 */
#include "engine/physics/sphere_collider.h"

namespace tabby {

void SphereCollider::Describe(ColliderShape& out) const {
    out = ColliderShape{};
    out.kind = ColliderKind::Sphere;
    out.center = center;
    out.radius = radius;
}

}  // namespace tabby

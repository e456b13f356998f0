/*
 * Containment, overlap and growth tests for axis-aligned boxes, with touching faces counted as
 * inside.
 */
#include "engine/physics/bounds.h"

#include <cmath>

namespace tabby {

bool Bounds::Contains(const Vec3& p) const {
    Vec3 d = glm::abs(p - center);
    return d.x <= extents.x && d.y <= extents.y && d.z <= extents.z;
}

bool Bounds::Intersects(const Bounds& o) const {
    Vec3 d = glm::abs(o.center - center);
    Vec3 e = extents + o.extents;
    return d.x <= e.x && d.y <= e.y && d.z <= e.z;
}

void Bounds::Encapsulate(const Vec3& p) {
    // Both corners are taken before center changes, since min() and max() derive from it.
    Vec3 lo = glm::min(min(), p), hi = glm::max(max(), p);
    center = (lo + hi) * 0.5f;
    extents = (hi - lo) * 0.5f;
}

}  // namespace tabby

// Bounds: an axis-aligned box in world space (a collider's extent), by centre and half size.
#pragma once
#include "engine/core/math.h"

namespace tabby {

struct Bounds {
    Vec3 center{0, 0, 0};
    Vec3 extents{0, 0, 0};  // half the size on each axis

    Bounds() = default;
    Bounds(const Vec3& c, const Vec3& size) : center(c), extents(size * 0.5f) {}
    Vec3 size() const { return extents * 2.0f; }
    Vec3 min() const { return center - extents; }
    Vec3 max() const { return center + extents; }
    bool Contains(const Vec3& p) const;
    bool Intersects(const Bounds& o) const;
    // Grows the box to take in `p`.
    void Encapsulate(const Vec3& p);
};

}  // namespace tabby

// Frustum: the six planes of a view-projection matrix, for culling boxes that lie wholly
// outside what a camera (or the sun's shadow map) sees.
#pragma once
#include "engine/core/math.h"

namespace tabby {

class Frustum {
public:
    Frustum() = default;
    // The planes of `viewProj` (GL clip space: x, y and z from -w to w).
    explicit Frustum(const Mat4& viewProj);
    // False only when the world-space box [lo, hi] lies wholly outside one plane.
    bool Overlaps(const Vec3& lo, const Vec3& hi) const;

private:
    Vec4 planes_[6];  // (normal, distance); inside where dot(normal, p) + distance >= 0
};

// The world-space box around a local box [lo, hi] placed by `m`.
void TransformBounds(const Mat4& m, const Vec3& lo, const Vec3& hi, Vec3& outLo, Vec3& outHi);

}  // namespace tabby

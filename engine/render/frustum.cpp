#include "engine/render/frustum.h"

#include <cmath>

namespace tabby {

Frustum::Frustum(const Mat4& m) {
    // Rows of the matrix (glm stores columns).
    auto row = [&](int r) { return Vec4(m[0][r], m[1][r], m[2][r], m[3][r]); };
    const Vec4 r0 = row(0), r1 = row(1), r2 = row(2), r3 = row(3);
    planes_[0] = r3 + r0;
    planes_[1] = r3 - r0;
    planes_[2] = r3 + r1;
    planes_[3] = r3 - r1;
    planes_[4] = r3 + r2;
    planes_[5] = r3 - r2;
    for (Vec4& p : planes_) {
        float len = glm::length(Vec3(p));
        if (len > 0) p /= len;
    }
}

bool Frustum::Overlaps(const Vec3& lo, const Vec3& hi) const {
    for (const Vec4& p : planes_) {
        // The box corner furthest along the plane's normal.
        Vec3 far(p.x >= 0 ? hi.x : lo.x, p.y >= 0 ? hi.y : lo.y, p.z >= 0 ? hi.z : lo.z);
        if (p.x * far.x + p.y * far.y + p.z * far.z + p.w < 0) return false;
    }
    return true;
}

void TransformBounds(const Mat4& m, const Vec3& lo, const Vec3& hi, Vec3& outLo, Vec3& outHi) {
    // Centre and extent: the extent's image is |M| times the extent (Arvo's method).
    Vec3 c = (lo + hi) * 0.5f, e = (hi - lo) * 0.5f;
    Vec3 wc = Vec3(m * Vec4(c, 1));
    Vec3 we(std::fabs(m[0][0]) * e.x + std::fabs(m[1][0]) * e.y + std::fabs(m[2][0]) * e.z,
            std::fabs(m[0][1]) * e.x + std::fabs(m[1][1]) * e.y + std::fabs(m[2][1]) * e.z,
            std::fabs(m[0][2]) * e.x + std::fabs(m[1][2]) * e.y + std::fabs(m[2][2]) * e.z);
    outLo = wc - we;
    outHi = wc + we;
}

}  // namespace tabby

/*
 * Turns collider shapes into triangles and into world-space boxes. Triangles come from primitive
 * meshes in local units, while bounds are computed directly for spheres, capsules and boxes and
 * fall back on the triangles for meshes. Negative sizes count as positive.
 */
#include "engine/physics/internal/collider_geometry.h"

#include <algorithm>
#include <cmath>

#include "engine/physics/internal/primitive_geometry.h"
#include "engine/render/mesh_filter.h"

namespace tabby {

namespace {

// Rotation taking the Y axis to the capsule's axis.
Vec3 AlongAxis(const Vec3& p, int direction) {
    // The top of the capsule, (0, 1, 0), goes to (1, 0, 0) here and to (0, 0, 1) below. Both are
    // true rotations, not swaps of axes, so the triangles keep their winding.
    if (direction == 0) return {p.y, -p.x, p.z};
    if (direction == 2) return {p.x, -p.z, p.y};
    return p;
}

Bounds PointsBounds(const std::vector<Vec3>& v, const Mat4& m) {
    // Without points the sentinels below would give an inverted box, so the result is a zero-size
    // box at the object's origin.
    if (v.empty()) return Bounds(Vec3(m[3]), Vec3(0));
    Vec3 lo(1e30f), hi(-1e30f);
    for (const Vec3& p : v) {
        Vec3 w = Vec3(m * Vec4(p, 1));
        lo = glm::min(lo, w);
        hi = glm::max(hi, w);
    }
    Bounds b;
    b.center = (lo + hi) * 0.5f;
    b.extents = (hi - lo) * 0.5f;
    return b;
}

}  // namespace

void ShapeTriangles(const ColliderShape& s, std::vector<Vec3>& verts, std::vector<int>& indices) {
    const size_t first = verts.size();
    switch (s.kind) {
        case ColliderKind::Box:
            AppendPrimitiveTriangles(int(PrimitiveMesh::Box), glm::abs(s.size), verts, indices);
            break;
        case ColliderKind::Sphere: {
            float d = std::abs(s.radius) * 2;
            AppendPrimitiveTriangles(int(PrimitiveMesh::Sphere), {d, d, d}, verts, indices);
            break;
        }
        case ColliderKind::Capsule:
        case ColliderKind::Controller: {
            float d = std::abs(s.radius) * 2;
            AppendPrimitiveTriangles(int(PrimitiveMesh::Capsule), {d, std::abs(s.height), d}, verts, indices);
            for (size_t i = first; i < verts.size(); ++i) verts[i] = AlongAxis(verts[i], s.direction);
            break;
        }
        case ColliderKind::Mesh:
            AppendPrimitiveTriangles(s.mesh, glm::abs(s.size), verts, indices);
            break;
    }
    // The offset comes last, because the capsule's rotation has to turn about the origin. Starting
    // at first spares vertices that were in the list before.
    for (size_t i = first; i < verts.size(); ++i) verts[i] += s.center;
}

Bounds ShapeBounds(const ColliderShape& s, const Mat4& m) {
    // The lengths of the matrix columns are the scale on each local axis.
    Vec3 scale(glm::length(Vec3(m[0])), glm::length(Vec3(m[1])), glm::length(Vec3(m[2])));
    Vec3 c = Vec3(m * Vec4(s.center, 1));
    switch (s.kind) {
        case ColliderKind::Sphere: {
            // A sphere stays a sphere under uneven scale, using the largest axis.
            float r = std::abs(s.radius) * std::max({scale.x, scale.y, scale.z});
            return Bounds(c, Vec3(2 * r));
        }
        case ColliderKind::Capsule:
        case ColliderKind::Controller: {
            int ax = std::clamp(s.direction, 0, 2);
            // Height scales along the axis, radius by the larger of the other two. With scale (1,
            // 2, 3), direction 1, radius 0.5 and height 2, r is 1.5 and half is 2 - 1.5 = 0.5, so
            // an unrotated capsule reaches 2 units up and down.
            float along = scale[ax], across = std::max(scale[(ax + 1) % 3], scale[(ax + 2) % 3]);
            float r = std::abs(s.radius) * across;
            // When the caps are taller than the capsule, it shrinks to a sphere and never to a
            // negative length.
            float half = std::max(std::abs(s.height) * 0.5f * along - r, 0.0f);
            Vec3 axis = glm::normalize(Vec3(m[ax])) * half;
            return Bounds(c, (glm::abs(axis) + Vec3(r)) * 2.0f);
        }
        case ColliderKind::Box: {
            Vec3 h = glm::abs(s.size) * 0.5f, lo(1e30f), hi(-1e30f);
            for (int i = 0; i < 8; ++i) {
                // The bits of i pick the signs: 5 is binary 101 and gives the corner +x, -y, +z.
                Vec3 p = s.center + Vec3((i & 1) ? h.x : -h.x, (i & 2) ? h.y : -h.y, (i & 4) ? h.z : -h.z);
                Vec3 w = Vec3(m * Vec4(p, 1));
                lo = glm::min(lo, w);
                hi = glm::max(hi, w);
            }
            // This constructor takes the full size and halves it itself.
            return Bounds((lo + hi) * 0.5f, hi - lo);
        }
        default: {
            std::vector<Vec3> v;
            std::vector<int> idx;
            ShapeTriangles(s, v, idx);
            return PointsBounds(v, m);
        }
    }
}

}  // namespace tabby

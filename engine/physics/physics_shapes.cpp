// Bullet shapes from collider descriptions, with the checks on sizes.
#include <BulletCollision/CollisionShapes/btBvhTriangleMeshShape.h>
#include <BulletCollision/CollisionShapes/btConvexHullShape.h>

#include <algorithm>
#include <cmath>
#include <sstream>

#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/physics/internal/collider_geometry.h"
#include "engine/physics/internal/physics_world_impl.h"

namespace tabby {

using namespace physics_detail;

namespace {

// Lower limit for what Positive returns on a repaired size, so a flat box or a zero radius still
// gives a shape with some volume.
constexpr float kMinSize = 0.001f;

std::string Describe(const Collider* c) { return c->GetType()->name + " on '" + c->gameObject()->name() + "'"; }

std::string VecText(const Vec3& v) {
    std::ostringstream o;
    o << "(" << v.x << ", " << v.y << ", " << v.z << ")";
    return o.str();
}

// A size must be positive: zero becomes a sliver, a negative value its magnitude.
float Positive(float v, bool& repaired) {
    if (v > 0) return v;
    repaired = true;
    // -2 becomes 2, while 0 and -0.0001 both become 0.001. The flag is only ever set, so one
    // variable can gather the result of several calls.
    return std::max(std::abs(v), kMinSize);
}

}  // namespace

// Turns a collider description into a Bullet shape with the scale baked in, plus the offset of its
// centre from the object. Bad sizes are repaired with an error line; non-finite numbers and empty
// meshes return early without a shape. forBody matters for meshes alone.
BuiltShape BuildShape(const Collider* c, const ColliderShape& s, const Vec3& scaleIn, bool forBody) {
    BuiltShape out;
    if (!Finite(s.center) || !Finite(s.size) || !std::isfinite(s.radius) || !std::isfinite(s.height) ||
        !Finite(scaleIn)) {
        LogError(Describe(c) + ": shape left out of the simulation, its size or centre is not a finite number");
        return out;
    }
    Vec3 scale = glm::abs(scaleIn);
    bool repaired = false;
    // The offset keeps the sign of the scale while sizes use its magnitude: centre x = 1 under
    // scale x = -2 lands at -2 on a mirrored object. Rotation is not in it yet; PoseOf applies
    // that.
    out.offset = s.center * scaleIn;
    switch (s.kind) {
        case ColliderKind::Box: {
            Vec3 size(Positive(s.size.x * scale.x, repaired), Positive(s.size.y * scale.y, repaired),
                      Positive(s.size.z * scale.z, repaired));
            if (repaired)
                LogError(Describe(c) + ": box size " + VecText(s.size * scale) + " must be positive; using " +
                         VecText(size));
            // Bullet's box takes half extents, so a size of 2 is passed as 1.
            out.shape = std::make_unique<btBoxShape>(ToBt(size * 0.5f));
            break;
        }
        case ColliderKind::Sphere: {
            // A sphere cannot be stretched, so the largest axis decides: radius 0.5 under scale
            // (1, 2, 3) becomes 1.5.
            float r = Positive(s.radius * std::max({scale.x, scale.y, scale.z}), repaired);
            if (repaired)
                LogError(Describe(c) + ": radius " + std::to_string(s.radius) + " must be positive; using " +
                         std::to_string(r));
            out.shape = std::make_unique<btSphereShape>(r);
            break;
        }
        case ColliderKind::Capsule:
        case ColliderKind::Controller: {
            int ax = std::clamp(s.direction, 0, 2);
            if (ax != s.direction)
                LogError(Describe(c) + ": capsule direction must be 0, 1 or 2; using " + std::to_string(ax));
            // The two axes across the capsule: for direction 1 (y) these are z and x. The larger
            // one scales the radius, as the cross-section stays round.
            float across = std::max(scale[(ax + 1) % 3], scale[(ax + 2) % 3]);
            float r = Positive(s.radius * across, repaired);
            float h = Positive(s.height * scale[ax], repaired);
            if (repaired)
                LogError(Describe(c) + ": capsule radius and height must be positive; using radius " +
                         std::to_string(r) + ", height " + std::to_string(h));
            // Bullet wants the length of the middle part without the round caps. Height 2 with
            // radius 0.5 gives 1; a height below twice the radius gives 0, which is a sphere.
            float cyl = std::max(h - 2 * r, 0.0f);
            if (ax == 0)
                out.shape = std::make_unique<btCapsuleShapeX>(r, cyl);
            else if (ax == 2)
                out.shape = std::make_unique<btCapsuleShapeZ>(r, cyl);
            else
                out.shape = std::make_unique<btCapsuleShape>(r, cyl);
            break;
        }
        case ColliderKind::Mesh: {
            ColliderShape local = s;
            // The centre already went into out.offset; left in the vertices it would count twice.
            local.center = Vec3(0);
            // A zero size is kept here, unlike for the box, so a mesh may be flat along an axis.
            Vec3 abs = glm::abs(s.size);
            if (s.size.x < 0 || s.size.y < 0 || s.size.z < 0) {
                LogError(Describe(c) + ": mesh size " + VecText(s.size) + " must not be negative; using " +
                         VecText(abs));
                local.size = abs;
            }
            std::vector<Vec3> v;
            std::vector<int> idx;
            ShapeTriangles(local, v, idx);
            if (idx.empty()) {
                LogError(Describe(c) + ": no mesh to collide with (set a primitive mesh or add a MeshFilter)");
                return out;
            }
            for (auto& p : v) p *= scaleIn;
            // Bullet's triangle mesh shape is meant for geometry that does not move, so a mesh on
            // a body becomes the convex hull of its points, and hollows in it are filled.
            if (forBody) {
                auto hull = std::make_unique<btConvexHullShape>();
                // Passing false puts off the bounds until all points are in; recalcLocalAabb then
                // works them out once.
                for (auto& p : v) hull->addPoint(ToBt(p), false);
                hull->recalcLocalAabb();
                out.shape = std::move(hull);
            } else {
                // The shape refers to this triangle data without owning it, so both are kept
                // together in the result.
                out.mesh = std::make_unique<btTriangleMesh>();
                // The bound leaves out an incomplete triangle at the end of the index list.
                for (size_t i = 0; i + 2 < idx.size(); i += 3)
                    out.mesh->addTriangle(ToBt(v[size_t(idx[i])]), ToBt(v[size_t(idx[i + 1])]),
                                          ToBt(v[size_t(idx[i + 2])]));
                out.shape = std::make_unique<btBvhTriangleMeshShape>(out.mesh.get(), true);
            }
            break;
        }
    }
    out.ok = out.shape != nullptr;
    return out;
}

}  // namespace tabby

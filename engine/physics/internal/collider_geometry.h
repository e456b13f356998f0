// Geometry of collider shapes without the simulation: local triangles and world bounds.
#pragma once
#include <vector>

#include "engine/physics/bounds.h"
#include "engine/physics/collider.h"

namespace tabby {

// The shape's triangles in local units (centre applied, object scale not).
void ShapeTriangles(const ColliderShape& s, std::vector<Vec3>& verts, std::vector<int>& indices);
// The world box around the shape placed by `localToWorld` (scale included).
Bounds ShapeBounds(const ColliderShape& s, const Mat4& localToWorld);

}  // namespace tabby

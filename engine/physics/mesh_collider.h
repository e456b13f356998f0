// MeshCollider: the surface of one of the engine's primitive meshes (box, sphere, capsule,
// cylinder, plane, quad) sized like a MeshFilter. With `mesh` left at None it takes the mesh and
// size of the MeshFilter on its object. Static geometry is the exact triangle surface; on a
// rigid body the mesh is used as its convex hull.
#pragma once
#include "engine/physics/collider.h"
#include "engine/render/mesh_filter.h"

namespace tabby {

class MeshCollider : public Collider {
public:
    PrimitiveMesh mesh = PrimitiveMesh::None;  // None: the object's MeshFilter
    Vec3 size{1, 1, 1};
    void Describe(ColliderShape& out) const override;
    TABBY_COMPONENT_OF(MeshCollider, Collider, FIELDS(mesh, size))
};

}  // namespace tabby

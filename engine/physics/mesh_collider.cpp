/*
 * Describes the collider's shape from its own mesh and size, or from the object's MeshFilter when
 * no mesh is set.
 */
#include "engine/physics/mesh_collider.h"

#include "engine/core/game_object.h"

namespace tabby {

void MeshCollider::Describe(ColliderShape& out) const {
    out = ColliderShape{};
    out.kind = ColliderKind::Mesh;
    out.center = center;
    out.mesh = int(mesh);
    out.size = size;
    // Mesh and size are taken together; without a MeshFilter the kind stays Mesh with mesh None.
    if (mesh == PrimitiveMesh::None) {
        if (auto* mf = gameObject()->GetComponent<MeshFilter>()) {
            out.mesh = int(mf->mesh);
            out.size = mf->size;
        }
    }
}

}  // namespace tabby

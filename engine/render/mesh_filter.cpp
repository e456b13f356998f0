/*
 * Reads only the axes each shape uses, so a sphere of size (2, 5, 5) gives 1 on every side; planes
 * and quads are flat in one axis.
 */
#include "engine/render/mesh_filter.h"

namespace tabby {

Vec3 MeshFilter::halfExtents() const {
    switch (mesh) {
        case PrimitiveMesh::Sphere:
            return Vec3(size.x * 0.5f);
        case PrimitiveMesh::Capsule:
        case PrimitiveMesh::Cylinder:
            return {size.x * 0.5f, size.y * 0.5f, size.x * 0.5f};
        case PrimitiveMesh::Plane:
            return {size.x * 0.5f, 0, size.z * 0.5f};
        case PrimitiveMesh::Quad:
            return {size.x * 0.5f, size.y * 0.5f, 0};
        default:
            return size * 0.5f;
    }
}

}  // namespace tabby

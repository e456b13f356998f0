/*
 * Splits a filter's size between mesh key and scale: most shapes scale a shared unit mesh, while
 * capsules put their size in the key.
 */
#include "engine/render/primitive_shape.h"

#include <algorithm>

namespace tabby {

PrimitiveShape ShapeOf(const MeshFilter& f) {
    PrimitiveShape s;
    s.mesh.primitive = f.mesh;
    s.scale = f.size;
    switch (f.mesh) {
        case PrimitiveMesh::Capsule:
            s.mesh.capsuleRadiusCm = int(f.size.x * 0.5f * 100);
            // Never below the diameter: size x 1, y 0.5 gives radius 50, height 100.
            s.mesh.capsuleHeightCm = int(std::max(f.size.y, f.size.x) * 100);
            s.scale = Vec3(1);
            break;
        case PrimitiveMesh::Sphere:
            s.scale = Vec3(f.size.x);
            break;
        case PrimitiveMesh::Cylinder:
            s.scale = Vec3(f.size.x, f.size.y, f.size.x);
            break;
        default:
            break;
    }
    return s;
}

}  // namespace tabby

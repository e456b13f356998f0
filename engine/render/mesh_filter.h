// MeshFilter: which mesh an object draws. Built-in primitives are sized by `size` (box: edge
// lengths; sphere: diameter in x; capsule and cylinder: diameter in x, height in y; plane:
// x by z; quad: x by y). Authored models name their mesh in `meshName`.
#pragma once
#include <string>

#include "engine/core/component.h"

namespace tabby {

enum class PrimitiveMesh { None = 0, Box = 1, Sphere = 2, Capsule = 3, Cylinder = 4, Plane = 5, Quad = 6 };

class MeshFilter : public Component {
public:
    PrimitiveMesh mesh = PrimitiveMesh::Box;
    Vec3 size{1, 1, 1};
    std::string meshName;  // an authored model in the content pack (mesh is None then)

    // Local-space half extents of the mesh's bounding box.
    Vec3 halfExtents() const;

    TABBY_COMPONENT_OF(MeshFilter, Component, FIELDS(mesh, size, meshName))
};

}  // namespace tabby

// Which mesh a draw uses, and how an engine primitive is sized: unit meshes scaled by the
// filter's size (spheres by their diameter, cylinders by diameter and height), except capsules,
// which are made per radius and height so their caps stay round.
#pragma once
#include "engine/core/math.h"
#include "engine/render/mesh_filter.h"

namespace tabby {

struct ModelPrimitive;

// A model primitive, or an engine primitive (capsules with their size in centimetres).
struct MeshKey {
    const ModelPrimitive* model = nullptr;
    PrimitiveMesh primitive = PrimitiveMesh::None;
    int capsuleRadiusCm = 0;
    int capsuleHeightCm = 0;
    bool operator==(const MeshKey&) const = default;
};

struct PrimitiveShape {
    MeshKey mesh;
    Vec3 scale{1, 1, 1};  // applied to the unit mesh (1 for capsules, made to size)
};

PrimitiveShape ShapeOf(const MeshFilter& f);

}  // namespace tabby

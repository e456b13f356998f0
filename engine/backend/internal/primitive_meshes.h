// The engine's primitives as triangle lists (unit size: box 1x1x1, sphere diameter 1, plane and
// quad 1x1; capsules are made per radius and height so their caps stay round).
#pragma once
#include <vector>

#include "engine/core/math.h"

namespace tabby::gl {

// Vertex layout: position (3), normal (3), uv (2).
struct MeshData {
    std::vector<float> vertices;
    std::vector<unsigned> indices;
};

MeshData MakeBox();
MeshData MakeSphere(int slices, int stacks);
MeshData MakeCylinder(int slices);
MeshData MakeCapsule(float radius, float height, int slices, int stacks);
MeshData MakePlane();
MeshData MakeQuad();

}  // namespace tabby::gl

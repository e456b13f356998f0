// GPU meshes of the engine's primitives (unit size: box 1x1x1, sphere diameter 1, plane and
// quad 1x1; capsules are made per radius and height so their caps stay round).
#pragma once
#include <map>
#include <utility>
#include <vector>

#include "engine/render/mesh_filter.h"

namespace tabby::gl {

struct GpuMesh {
    unsigned vao = 0, vbo = 0, ibo = 0;
    int indexCount = 0;
};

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

class PrimitiveMeshes {
public:
    ~PrimitiveMeshes();
    // The mesh for a filter, and the scale to apply to it (capsules come pre-sized).
    const GpuMesh& For(const MeshFilter& f, Vec3& scaleOut);

private:
    GpuMesh Upload(const MeshData& d);
    std::map<int, GpuMesh> fixed_;
    std::map<std::pair<int, int>, GpuMesh> capsules_;
};

}  // namespace tabby::gl

// GPU meshes of the draw list's mesh keys: engine primitives (made once per kind, capsules per
// size) and model primitives (uploaded on first use). Every mesh's vertex array reads its
// vertices from its own buffers and its per-copy values (placement, colour, tiling, glow) from
// the shared instance buffer, at the offset of the batch being drawn.
#pragma once
#include <map>
#include <tuple>

#include "engine/render/primitive_shape.h"

namespace tabby::gl {

struct GpuMesh {
    unsigned vao = 0, vbo = 0, ibo = 0, skinVbo = 0;
    int indexCount = 0;
};

// Attribute locations shared with the scene shaders.
enum SceneAttrib : unsigned {
    kAttribPosition = 0,
    kAttribNormal = 1,
    kAttribUv = 2,
    kAttribJoints = 3,
    kAttribWeights = 4,
    kAttribInstance = 5,  // 5..12: world matrix (4), colour, uv scale/offset, glow, parameters
};
constexpr int kInstanceVec4s = 8;

class GpuMeshes {
public:
    GpuMeshes() = default;
    ~GpuMeshes();
    GpuMeshes(const GpuMeshes&) = delete;
    GpuMeshes& operator=(const GpuMeshes&) = delete;

    // The mesh for a key, uploaded on first use.
    const GpuMesh& For(const MeshKey& key);
    // Points the bound mesh's per-copy attributes at copy `firstInstance` of `instanceBuffer`.
    static void BindInstances(unsigned instanceBuffer, int firstInstance);
    // Forgets the meshes of model primitives (their model data is going away).
    void ReleaseModels();

private:
    std::map<std::tuple<int, int, int>, GpuMesh> primitives_;
    std::map<const void*, GpuMesh> models_;
};

}  // namespace tabby::gl

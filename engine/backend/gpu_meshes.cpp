/*
 * Keeps vertex arrays and buffers for the meshes that draws ask for, in two caches: built-in
 * shapes by kind and size, model parts by the address of their data. For looks a key up and, on a
 * miss, uploads the geometry and stores the result. It leaves the mesh unbound, so a caller binds
 * the returned vertex array, then calls BindInstances to aim the per-copy attributes, then draws.
 * A GL context must be current throughout, destruction included.
 */
#include "engine/backend/internal/gpu_meshes.h"

#include <epoxy/gl.h>

#include <algorithm>

#include "engine/backend/internal/primitive_meshes.h"
#include "engine/model/model_data.h"

namespace tabby::gl {

namespace {

GpuMesh Upload(const float* vertices, size_t floats, const unsigned* indices, size_t count) {
    GpuMesh m;
    glGenVertexArrays(1, &m.vao);
    glBindVertexArray(m.vao);
    glGenBuffers(1, &m.vbo);
    glBindBuffer(GL_ARRAY_BUFFER, m.vbo);
    glBufferData(GL_ARRAY_BUFFER, GLsizeiptr(floats * sizeof(float)), vertices, GL_STATIC_DRAW);
    glGenBuffers(1, &m.ibo);
    // The vertex array records this binding, so it must be bound first; drawing then needs only
    // the vertex array.
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, m.ibo);
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, GLsizeiptr(count * sizeof(unsigned)), indices, GL_STATIC_DRAW);
    // A vertex is 8 floats, 32 bytes: position at byte 0, normal at 12, uv at 24.
    const GLsizei stride = 8 * sizeof(float);
    glEnableVertexAttribArray(kAttribPosition);
    glVertexAttribPointer(kAttribPosition, 3, GL_FLOAT, GL_FALSE, stride, nullptr);
    glEnableVertexAttribArray(kAttribNormal);
    glVertexAttribPointer(kAttribNormal, 3, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<void*>(3 * sizeof(float)));
    glEnableVertexAttribArray(kAttribUv);
    glVertexAttribPointer(kAttribUv, 2, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<void*>(6 * sizeof(float)));
    for (unsigned i = 0; i < unsigned(kInstanceVec4s); ++i) {
        glEnableVertexAttribArray(kAttribInstance + i);
        // Divisor 1 advances these attributes once per copy instead of once per vertex. Their
        // buffer and offsets are set later by BindInstances.
        glVertexAttribDivisor(kAttribInstance + i, 1);
    }
    m.indexCount = int(count);
    return m;
}

void Release(GpuMesh& m) {
    glDeleteBuffers(1, &m.vbo);
    glDeleteBuffers(1, &m.ibo);
    if (m.skinVbo) glDeleteBuffers(1, &m.skinVbo);
    glDeleteVertexArrays(1, &m.vao);
}

MeshData PrimitiveData(const MeshKey& key) {
    switch (key.primitive) {
        case PrimitiveMesh::Sphere:
            return MakeSphere(24, 16);
        case PrimitiveMesh::Cylinder:
            return MakeCylinder(24);
        case PrimitiveMesh::Capsule:
            // Key sizes are whole centimetres, which compare exactly in the map; a radius of 50
            // becomes 0.5 here.
            return MakeCapsule(key.capsuleRadiusCm / 100.0f, key.capsuleHeightCm / 100.0f, 20, 12);
        case PrimitiveMesh::Plane:
            return MakePlane();
        case PrimitiveMesh::Quad:
            return MakeQuad();
        default:
            return MakeBox();
    }
}

}  // namespace

GpuMeshes::~GpuMeshes() {
    for (auto& [k, m] : primitives_) Release(m);
    ReleaseModels();
}

void GpuMeshes::ReleaseModels() {
    for (auto& [k, m] : models_) Release(m);
    // The keys are addresses, so a stale entry could match a new model placed at the same address.
    models_.clear();
}

const GpuMesh& GpuMeshes::For(const MeshKey& key) {
    if (const ModelPrimitive* p = key.model) {
        auto it = models_.find(p);
        if (it != models_.end()) return it->second;
        GpuMesh m = Upload(p->vertices.data(), p->vertices.size(), p->indices.data(), p->indices.size());
        if (p->skinned()) {
            // Joints and weights side by side: four 16-bit joint numbers, then four floats.
            const size_t n = size_t(p->vertexCount());
            // 24 bytes a vertex: 8 of joints, then 16 of weights. Vertex 2 starts at byte 48, its
            // weights at 56.
            std::vector<unsigned char> skin(n * 24);
            for (size_t i = 0; i < n; ++i) {
                std::copy_n(reinterpret_cast<const unsigned char*>(&p->joints[i * 4]), 8, &skin[i * 24]);
                std::copy_n(reinterpret_cast<const unsigned char*>(&p->weights[i * 4]), 16, &skin[i * 24 + 8]);
            }
            glGenBuffers(1, &m.skinVbo);
            glBindBuffer(GL_ARRAY_BUFFER, m.skinVbo);
            glBufferData(GL_ARRAY_BUFFER, GLsizeiptr(skin.size()), skin.data(), GL_STATIC_DRAW);
            glEnableVertexAttribArray(kAttribJoints);
            glVertexAttribIPointer(kAttribJoints, 4, GL_UNSIGNED_SHORT, 24, nullptr);
            glEnableVertexAttribArray(kAttribWeights);
            glVertexAttribPointer(kAttribWeights, 4, GL_FLOAT, GL_FALSE, 24, reinterpret_cast<void*>(8));
        }
        glBindVertexArray(0);
        // Map entries stay put when others are added, so the reference holds until ReleaseModels.
        return models_.emplace(p, m).first->second;
    }
    auto k = std::make_tuple(int(key.primitive), key.capsuleRadiusCm, key.capsuleHeightCm);
    auto it = primitives_.find(k);
    if (it != primitives_.end()) return it->second;
    MeshData d = PrimitiveData(key);
    GpuMesh m = Upload(d.vertices.data(), d.vertices.size(), d.indices.data(), d.indices.size());
    glBindVertexArray(0);
    return primitives_.emplace(k, m).first->second;
}

// The pointers are stored in the vertex array bound at the time, so the mesh's own must be bound
// before this call.
void GpuMeshes::BindInstances(unsigned instanceBuffer, int firstInstance) {
    glBindBuffer(GL_ARRAY_BUFFER, instanceBuffer);
    const GLsizei stride = kInstanceVec4s * 4 * sizeof(float);
    // One copy takes 8 x 4 floats, 128 bytes: copy 3 starts at byte 384, and its third vec4 at
    // 416.
    const size_t base = size_t(firstInstance) * size_t(stride);
    for (unsigned i = 0; i < unsigned(kInstanceVec4s); ++i)
        glVertexAttribPointer(kAttribInstance + i, 4, GL_FLOAT, GL_FALSE, stride,
                              reinterpret_cast<void*>(base + i * 4 * sizeof(float)));
}

}  // namespace tabby::gl

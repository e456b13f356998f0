/*
 * Builds the vertices and triangle indices of the simple shapes in memory, without touching GL.
 * Each shape appends vertices through one helper that fixes their layout, then joins them with
 * indices counted from what is already there. Curved shapes are grids of rings whose first column
 * is repeated at the end, so the texture can run from 0 to 1 without a seam. The shapes do not
 * share one winding; the scene renderer draws meshes without a model with culling off.
 */
#include "engine/backend/internal/primitive_meshes.h"

#include <cmath>

namespace tabby::gl {

namespace {
// Position, normal and texture coordinate make 8 floats; Count divides by the same 8, so the two
// must change together.
void Vert(MeshData& d, Vec3 p, Vec3 n, Vec2 uv) {
    d.vertices.insert(d.vertices.end(), {p.x, p.y, p.z, n.x, n.y, n.z, uv.x, uv.y});
}
unsigned Count(const MeshData& d) { return unsigned(d.vertices.size() / 8); }
}  // namespace

MeshData MakeBox() {
    MeshData d;
    const Vec3 normals[6] = {{1, 0, 0}, {-1, 0, 0}, {0, 1, 0}, {0, -1, 0}, {0, 0, 1}, {0, 0, -1}};
    for (const Vec3& n : normals) {
        // u only has to be at right angles to n: the top and bottom faces take x, because y would
        // be parallel to their normal and the cross product would be zero.
        Vec3 u = std::fabs(n.y) > 0.5f ? Vec3(1, 0, 0) : Vec3(0, 1, 0);
        Vec3 v = glm::cross(n, u);
        // Corners are not shared between faces, since each face needs its own normal: 24 vertices
        // and 36 indices in all.
        unsigned base = Count(d);
        Vec3 c = n * 0.5f;
        Vert(d, c - u * 0.5f - v * 0.5f, n, {0, 0});
        Vert(d, c + u * 0.5f - v * 0.5f, n, {1, 0});
        Vert(d, c + u * 0.5f + v * 0.5f, n, {1, 1});
        Vert(d, c - u * 0.5f + v * 0.5f, n, {0, 1});
        d.indices.insert(d.indices.end(), {base, base + 1, base + 2, base, base + 2, base + 3});
    }
    return d;
}

// Rings run from the top pole to the bottom one. Both counts divide, so they must be at least 1.
MeshData MakeSphere(int slices, int stacks) {
    MeshData d;
    for (int i = 0; i <= stacks; ++i) {
        float v = float(i) / stacks;
        float phi = v * kPi;
        for (int j = 0; j <= slices; ++j) {
            float u = float(j) / slices;
            float th = u * 2 * kPi;
            Vec3 n{std::sin(phi) * std::cos(th), std::cos(phi), std::sin(phi) * std::sin(th)};
            Vert(d, n * 0.5f, n, {u, 1 - v});
        }
    }
    for (int i = 0; i < stacks; ++i)
        for (int j = 0; j < slices; ++j) {
            // A ring holds slices + 1 vertices, so b is the vertex right below a; with 8 slices,
            // vertex 0 is above vertex 9.
            unsigned a = unsigned(i * (slices + 1) + j), b = a + unsigned(slices + 1);
            d.indices.insert(d.indices.end(), {a, b, a + 1, a + 1, b, b + 1});
        }
    return d;
}

MeshData MakeCylinder(int slices) {
    MeshData d;
    for (int side = 0; side < 2; ++side)
        for (int j = 0; j <= slices; ++j) {
            float th = float(j) / slices * 2 * kPi;
            Vec3 n{std::cos(th), 0, std::sin(th)};
            Vert(d, {n.x * 0.5f, side ? 0.5f : -0.5f, n.z * 0.5f}, n, {float(j) / slices, float(side)});
        }
    for (int j = 0; j < slices; ++j) {
        unsigned a = unsigned(j), b = a + unsigned(slices + 1);
        d.indices.insert(d.indices.end(), {a, b, a + 1, a + 1, b, b + 1});
    }
    for (int cap = 0; cap < 2; ++cap) {
        float y = cap ? 0.5f : -0.5f;
        Vec3 n{0, cap ? 1.f : -1.f, 0};
        // The caps repeat the rim with a flat normal, as the side's vertices point outwards. The
        // rim starts at center + 1.
        unsigned center = Count(d);
        Vert(d, {0, y, 0}, n, {0.5f, 0.5f});
        for (int j = 0; j <= slices; ++j) {
            float th = float(j) / slices * 2 * kPi;
            Vert(d, {std::cos(th) * 0.5f, y, std::sin(th) * 0.5f}, n,
                 {0.5f + std::cos(th) * 0.5f, 0.5f + std::sin(th) * 0.5f});
        }
        for (int j = 0; j < slices; ++j) d.indices.insert(d.indices.end(), {center, center + 1 + j, center + 2 + j});
    }
    return d;
}

MeshData MakeCapsule(float radius, float height, int slices, int stacks) {
    MeshData d;
    // Half the length of the straight part: radius 0.5 and height 2 give 0.5. A height under two
    // radii gives 0, which leaves a sphere.
    float half = std::max(0.0f, height * 0.5f - radius);
    int rows = stacks + 1;  // stacks even: the equator row is doubled to make the straight part
    for (int i = 0; i <= rows; ++i) {
        // With 4 stacks, rows 0 to 5 take k = 0, 1, 2, 2, 3, 4: both equator rows have the same
        // normals, one raised by half and one lowered, and the quads between them form the wall.
        int k = i <= stacks / 2 ? i : i - 1;
        float phi = float(k) / stacks * kPi;
        float yOff = i <= stacks / 2 ? half : -half;
        for (int j = 0; j <= slices; ++j) {
            float th = float(j) / slices * 2 * kPi;
            Vec3 n{std::sin(phi) * std::cos(th), std::cos(phi), std::sin(phi) * std::sin(th)};
            Vert(d, n * radius + Vec3(0, yOff, 0), n, {float(j) / slices, float(i) / rows});
        }
    }
    for (int i = 0; i < rows; ++i)
        for (int j = 0; j < slices; ++j) {
            unsigned a = unsigned(i * (slices + 1) + j), b = a + unsigned(slices + 1);
            d.indices.insert(d.indices.end(), {a, b, a + 1, a + 1, b, b + 1});
        }
    return d;
}

MeshData MakePlane() {
    MeshData d;
    Vec3 n{0, 1, 0};
    Vert(d, {-0.5f, 0, -0.5f}, n, {0, 0});
    Vert(d, {0.5f, 0, -0.5f}, n, {1, 0});
    Vert(d, {0.5f, 0, 0.5f}, n, {1, 1});
    Vert(d, {-0.5f, 0, 0.5f}, n, {0, 1});
    // This order winds the triangles counterclockwise seen from above, the side the normal points
    // to.
    d.indices = {0, 2, 1, 0, 3, 2};
    return d;
}

MeshData MakeQuad() {
    MeshData d;
    Vec3 n{0, 0, -1};
    Vert(d, {-0.5f, -0.5f, 0}, n, {0, 0});
    Vert(d, {0.5f, -0.5f, 0}, n, {1, 0});
    Vert(d, {0.5f, 0.5f, 0}, n, {1, 1});
    Vert(d, {-0.5f, 0.5f, 0}, n, {0, 1});
    d.indices = {0, 1, 2, 0, 2, 3};
    return d;
}

}  // namespace tabby::gl

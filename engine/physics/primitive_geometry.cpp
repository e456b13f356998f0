/*
 * Turns a primitive kind and its size into triangles centred on the origin, appended to the
 * caller's vertex and index lists. Flat shapes are written out directly, while sphere, capsule and
 * cylinder each reduce to a profile that Revolve spins about Y. Indices are offset by the vertices
 * already present, so several shapes can share one pair of lists. Triangles are wound so that
 * cross(b - a, c - a) points out of a solid.
 */
#include "engine/physics/internal/primitive_geometry.h"

#include <cmath>

#include "engine/render/mesh_filter.h"

namespace tabby {

namespace {

constexpr int kSegments = 12;  // around the axis of round shapes
constexpr int kRings = 6;      // from pole to pole of a sphere

// Splits a quad along its a-c diagonal. The corners must go round the edge in order, since that
// order decides which way both triangles face.
void Quad(std::vector<int>& idx, int a, int b, int c, int d) { idx.insert(idx.end(), {a, b, c, a, c, d}); }

void Box(const Vec3& s, std::vector<Vec3>& v, std::vector<int>& idx) {
    const int base = int(v.size());
    Vec3 h = s * 0.5f;
    // The bits of i pick the signs of x, y and z, so corner 5 (binary 101) is (+x, -y, +z). The
    // face lists below rely on this numbering.
    for (int i = 0; i < 8; ++i) v.push_back({(i & 1) ? h.x : -h.x, (i & 2) ? h.y : -h.y, (i & 4) ? h.z : -h.z});
    auto q = [&](int a, int b, int c, int d) { Quad(idx, base + a, base + b, base + c, base + d); };
    q(0, 2, 3, 1);  // -z
    q(4, 5, 7, 6);  // +z
    q(0, 4, 6, 2);  // -x
    q(1, 3, 7, 5);  // +x
    q(0, 1, 5, 4);  // -y
    q(2, 6, 7, 3);  // +y
}

// A surface of revolution about Y: rings of (radius, y) from bottom to top, closed at both ends.
void Revolve(const std::vector<Vec2>& profile, std::vector<Vec3>& v, std::vector<int>& idx) {
    // The profile must not be empty and must run upwards in y; a descending one would turn the
    // side faces inwards.
    const int base = int(v.size());
    const int rings = int(profile.size());
    for (const Vec2& p : profile)
        for (int s = 0; s < kSegments; ++s) {
            float a = 2 * kPi * float(s) / kSegments;
            v.push_back({p.x * std::cos(a), p.y, p.x * std::sin(a)});
        }
    for (int r = 0; r + 1 < rings; ++r)
        for (int s = 0; s < kSegments; ++s) {
            // Wraps the last segment back to the first (11 to 0), closing the seam without
            // duplicate vertices.
            int s1 = (s + 1) % kSegments;
            Quad(idx, base + r * kSegments + s, base + (r + 1) * kSegments + s, base + (r + 1) * kSegments + s1,
                 base + r * kSegments + s1);
        }
    // Caps: fans around the end centres.
    const int bottom = int(v.size());
    v.push_back({0, profile.front().y, 0});
    const int top = int(v.size());
    v.push_back({0, profile.back().y, 0});
    for (int s = 0; s < kSegments; ++s) {
        int s1 = (s + 1) % kSegments;
        idx.insert(idx.end(), {bottom, base + s, base + s1});
        int t = base + (rings - 1) * kSegments;
        // Takes the rim in the opposite order to the bottom fan, so that this cap faces +y and the
        // other -y.
        idx.insert(idx.end(), {top, t + s1, t + s});
    }
}

void Sphere(float r, std::vector<Vec3>& v, std::vector<int>& idx) {
    std::vector<Vec2> prof;
    for (int i = 0; i <= kRings; ++i) {
        // Runs from -90 to +90 degrees in 30 degree steps. The end rings shrink to practically
        // zero radius, so the triangles touching the poles there are slivers without real area.
        float a = -kPi / 2 + kPi * float(i) / kRings;
        prof.push_back({r * std::cos(a), r * std::sin(a)});
    }
    Revolve(prof, v, idx);
}

void Capsule(float r, float h, std::vector<Vec3>& v, std::vector<int>& idx) {
    // The height includes the round ends: r = 0.5 and h = 2 give half = 0.5 and a span of -1 to 1.
    // When h is at most 2r, half is 0 and the shape becomes a sphere of radius r.
    float half = std::max(0.0f, h * 0.5f - r);
    std::vector<Vec2> prof;
    for (int i = 0; i <= kRings / 2; ++i) {
        float a = -kPi / 2 + (kPi / 2) * float(i) / (kRings / 2);
        prof.push_back({r * std::cos(a), -half + r * std::sin(a)});
    }
    // Starts again at the equator, so two rings of full radius exist; the band between them is the
    // straight side.
    for (int i = 0; i <= kRings / 2; ++i) {
        float a = (kPi / 2) * float(i) / (kRings / 2);
        prof.push_back({r * std::cos(a), half + r * std::sin(a)});
    }
    Revolve(prof, v, idx);
}

}  // namespace

// Returns false for a kind not handled here, leaving both lists untouched. Round shapes take their
// diameter from s.x and ignore s.z.
bool AppendPrimitiveTriangles(int kind, const Vec3& s, std::vector<Vec3>& v, std::vector<int>& idx) {
    switch (PrimitiveMesh(kind)) {
        case PrimitiveMesh::Box:
            Box(s, v, idx);
            return true;
        case PrimitiveMesh::Sphere:
            Sphere(s.x * 0.5f, v, idx);
            return true;
        case PrimitiveMesh::Capsule:
            Capsule(s.x * 0.5f, s.y, v, idx);
            return true;
        case PrimitiveMesh::Cylinder:
            Revolve({{s.x * 0.5f, -s.y * 0.5f}, {s.x * 0.5f, s.y * 0.5f}}, v, idx);
            return true;
        case PrimitiveMesh::Plane: {
            int b = int(v.size());
            float hx = s.x * 0.5f, hz = s.z * 0.5f;
            v.insert(v.end(), {{-hx, 0, -hz}, {hx, 0, -hz}, {hx, 0, hz}, {-hx, 0, hz}});
            // This order makes the single face point to +y; the same order on the upright quad
            // below makes it face -z.
            Quad(idx, b, b + 3, b + 2, b + 1);
            return true;
        }
        case PrimitiveMesh::Quad: {
            int b = int(v.size());
            float hx = s.x * 0.5f, hy = s.y * 0.5f;
            v.insert(v.end(), {{-hx, -hy, 0}, {hx, -hy, 0}, {hx, hy, 0}, {-hx, hy, 0}});
            Quad(idx, b, b + 3, b + 2, b + 1);
            return true;
        }
        default:
            return false;
    }
}

}  // namespace tabby

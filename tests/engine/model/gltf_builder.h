// Builds small glTF files in tests: buffers, accessors, meshes, nodes, skins, clips and
// embedded images through tinygltf's own model and writer, so each test can make exactly the
// file (or the damaged file) it needs.
#pragma once
#include <tiny_gltf.h>

#include <string>
#include <vector>

namespace tabby::test {

class GltfBuilder {
public:
    tinygltf::Model m;

    GltfBuilder();
    // Appends raw bytes to the one buffer as a new view; returns the view index.
    int View(const void* data, size_t bytes, size_t stride = 0);
    // An accessor over a new view holding `values`.
    int Floats(const std::vector<float>& values, int type);
    int Ushorts(const std::vector<uint16_t>& values, int type);
    int Uints(const std::vector<uint32_t>& values);
    // A mesh of one triangle-list primitive; returns the mesh index.
    int Mesh(const std::string& name, int position, int normal = -1, int uv = -1, int indices = -1, int material = -1);
    int Node(const std::string& name, std::vector<double> translation = {}, std::vector<double> rotation = {});
    void Child(int parent, int child);
    // The node list of the default scene.
    void Roots(std::vector<int> nodes);
    // An embedded image with these bytes (normally a PNG) and a material whose base colour
    // texture shows it.
    int TexturedMaterial(const std::string& name, const std::string& imageBytes);
    int Material(const std::string& name, std::vector<double> baseColor);
    // A clip with one linear channel.
    void Clip(const std::string& name, int node, const std::string& path, const std::vector<float>& times,
              const std::vector<float>& values, const std::string& interpolation = "LINEAR");

    // The file as .glb bytes.
    std::string Glb() const;
};

// A PNG of w x h pixels (RGBA, rows from the top as PNGs store them).
std::string Png(int w, int h, const std::vector<uint8_t>& rgba);

// A quad in glTF's X-Y plane facing glTF +Z (normal 0,0,1), corners at +-0.5, with UVs.
int AddQuadMesh(GltfBuilder& b, const std::string& name, int material = -1, bool withNormals = true);

}  // namespace tabby::test

namespace tabby::test {

// A small skinned character for tests, as a .glb: armature node "arm" placed at glTF (5, 0, 0)
// with joints "root" and "tip" (one metre up) and a socket "tip_socket" on the tip, a skinned
// mesh "arm_mesh" (material "skin": a triangle whose top vertex follows the tip) and a rigid
// "badge" mesh (material "paint") on the root. Clips: "idle" (2 s, still) and "wave" (1 s, the
// tip slides one metre along glTF +X, the engine's -X).
std::string ArmGlb();

}  // namespace tabby::test

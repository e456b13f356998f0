// ModelData: one loaded model file (glTF 2.0) in the engine's own terms, ready to draw and to
// animate: a node tree, meshes made of triangle lists, materials with a base colour and an
// optional base-colour image, skins and animation clips.
//
// Everything is already in the engine's convention: left-handed (+X right, +Y up, +Z forward;
// glTF's X is mirrored), triangles wound for that space, texture rows from the bottom and
// UVs with v = 0 at the bottom, the same as engine Textures, so any engine texture can replace
// a model's image on the same UVs.
#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/math.h"

namespace tabby {

// A decoded RGBA8 image, rows from the bottom. Empty (width 0) when it did not decode.
struct ModelImage {
    std::string name;
    int width = 0;
    int height = 0;
    std::vector<uint8_t> rgba;
    bool ok() const { return width > 0 && height > 0; }
};

enum class ModelAlpha { Opaque, Mask, Blend };

struct ModelMaterial {
    std::string name;
    Color baseColor = Color::White();
    int image = -1;  // index into ModelData::images, -1 for none
    Vec3 emissive{0, 0, 0};
    ModelAlpha alpha = ModelAlpha::Opaque;
    float alphaCutoff = 0.5f;
    bool doubleSided = false;
};

// One triangle list with one material. Vertices are interleaved: position (3), normal (3),
// uv (2). Skinned primitives add four joint indices (into their skin's joint list) and four
// weights per vertex.
struct ModelPrimitive {
    static constexpr int kFloatsPerVertex = 8;
    std::vector<float> vertices;
    std::vector<uint16_t> joints;  // 4 per vertex, only when skinned
    std::vector<float> weights;    // 4 per vertex, only when skinned
    std::vector<uint32_t> indices;
    int material = -1;  // index into ModelData::materials, -1: plain white
    Vec3 boundsMin{0, 0, 0};
    Vec3 boundsMax{0, 0, 0};
    bool skinned() const { return !joints.empty(); }
    int vertexCount() const { return int(vertices.size() / kFloatsPerVertex); }
};

struct ModelMesh {
    std::string name;
    std::vector<ModelPrimitive> primitives;
};

struct ModelSkin {
    std::string name;
    std::vector<int> joints;        // node indices
    std::vector<Mat4> inverseBind;  // one per joint
};

struct ModelNode {
    std::string name;
    int parent = -1;
    std::vector<int> children;
    Vec3 translation{0, 0, 0};
    Quat rotation = QuatIdentity();
    Vec3 scale{1, 1, 1};
    int mesh = -1;  // index into ModelData::meshes
    int skin = -1;  // index into ModelData::skins (with a mesh whose primitives are skinned)
};

enum class ModelChannelPath { Translation, Rotation, Scale };
enum class ModelInterpolation { Linear, Step, CubicSpline };

// The keys of one property of one node. `values` holds 3 floats per key (4 for rotations);
// cubic splines hold in-tangent, value and out-tangent per key.
struct ModelChannel {
    int node = -1;
    ModelChannelPath path = ModelChannelPath::Translation;
    ModelInterpolation interpolation = ModelInterpolation::Linear;
    std::vector<float> times;
    std::vector<float> values;
};

struct ModelClip {
    std::string name;
    float duration = 0;  // the last key's time, seconds
    std::vector<ModelChannel> channels;
};

class ModelData {
public:
    std::string file;  // the pack path it was loaded from
    std::vector<ModelNode> nodes;
    std::vector<int> roots;  // nodes of the file's default scene (or every parentless node)
    std::vector<int> order;  // every node, parents before their children
    std::vector<ModelMesh> meshes;
    std::vector<ModelMaterial> materials;
    std::vector<ModelImage> images;
    std::vector<ModelSkin> skins;
    std::vector<ModelClip> clips;

    // The first node named `name`, or -1.
    int FindNode(const std::string& name) const;
    // The clip named `name`, or null.
    const ModelClip* FindClip(const std::string& name) const;
    // The first material named `name`, or -1.
    int FindMaterial(const std::string& name) const;
    // The node and every node below it, parents before children (depth first).
    std::vector<int> Subtree(int node) const;
    // Bytes held by the vertex, index, image and key arrays (for memory figures).
    size_t byteSize() const;
};

}  // namespace tabby

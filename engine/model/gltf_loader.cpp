/*
 * Turns the bytes of a glTF file into a ModelData. LoadGltf has tinygltf parse them, and during
 * that parse the image callback decodes pictures straight into the output while the file callbacks
 * refuse outside reads. The parsed model then passes through the converters in a fixed order, all
 * filling the same output; the skin step reads the nodes and meshes made before it. Indices stay
 * as in the file, so references between parts carry over unchanged. A converter that returns false
 * ends the load and empties the output.
 */
#include "engine/model/gltf_loader.h"

#include <cmath>
#include <cstring>
#include <glm/gtc/type_ptr.hpp>
#include <glm/gtx/matrix_decompose.hpp>

#include "engine/model/image_decode.h"
#include "engine/model/internal/gltf_accessors.h"
#include "engine/model/internal/gltf_convert.h"

namespace tabby {

namespace {

// What the image callback decodes, by image index, and what went wrong on the way.
struct ImageSink {
    std::vector<ModelImage>* images = nullptr;
    std::vector<std::string>* problems = nullptr;
    std::vector<bool> seen;  // by image index: the callback was given its bytes
};

// Returns true even when decoding fails, because false would make tinygltf give up the whole file
// over one picture.
bool DecodeInto(tinygltf::Image* image, const int index, std::string*, std::string*, int, int,
                const unsigned char* bytes, int size, void* user) {
    auto* sink = static_cast<ImageSink*>(user);
    if (index < 0) return true;
    // The image total is not known here, so both lists grow to fit: index 2 arriving first makes
    // three entries.
    if (sink->images->size() <= size_t(index)) sink->images->resize(size_t(index) + 1);
    if (sink->seen.size() <= size_t(index)) sink->seen.resize(size_t(index) + 1);
    sink->seen[size_t(index)] = true;
    ModelImage& out = (*sink->images)[size_t(index)];
    out.name = image && !image->name.empty() ? image->name : "image " + std::to_string(index);
    DecodedImage d;
    std::string err;
    // A negative size becomes 0, which DecodeImage refuses as "no image data".
    if (!DecodeImage(bytes, size_t(size < 0 ? 0 : size), d, err)) {
        sink->problems->push_back("image '" + out.name + "' does not decode: " + err);
        return true;  // the model stays usable; its materials draw in their base colour
    }
    out.width = d.width;
    out.height = d.height;
    out.rgba = std::move(d.rgba);
    return true;
}

// Files may not reach outside themselves: every external file is refused (it "exists", so the
// refusal comes from the read, with a message that says why).
bool NoFile(const std::string&, void*) { return true; }
std::string SamePath(const std::string& p, void*) { return p; }
// Each refusal ends in a newline because tinygltf gathers messages in one string; Trim later joins
// them.
bool NoRead(std::vector<unsigned char>*, std::string* err, const std::string& path, void*) {
    if (err) *err += "refers to the external file '" + path + "'; buffers and images must be embedded\n";
    return false;
}
bool NoWrite(std::string*, const std::string&, const std::vector<unsigned char>&, void*) { return false; }

// Makes a message fit on one line: "a\nb\n" becomes "a;b". The end is stripped first so that no
// stray ';' is left there.
std::string Trim(std::string s) {
    while (!s.empty() && (s.back() == '\n' || s.back() == ' ')) s.pop_back();
    for (auto& c : s)
        if (c == '\n') c = ';';
    return s;
}

bool ConvertMaterials(const tinygltf::Model& m, ModelData& out, std::string& error) {
    for (size_t i = 0; i < m.materials.size(); ++i) {
        const tinygltf::Material& src = m.materials[i];
        ModelMaterial mat;
        mat.name = src.name.empty() ? "material " + std::to_string(i) : src.name;
        const auto& f = src.pbrMetallicRoughness.baseColorFactor;
        // A factor without four numbers leaves the default white.
        if (f.size() == 4) mat.baseColor = Color(float(f[0]), float(f[1]), float(f[2]), float(f[3]));
        if (src.emissiveFactor.size() == 3)
            mat.emissive =
                Vec3(float(src.emissiveFactor[0]), float(src.emissiveFactor[1]), float(src.emissiveFactor[2]));
        int tex = src.pbrMetallicRoughness.baseColorTexture.index;
        if (tex >= 0) {
            // The comma operator sets the error first and then returns false; the converters below
            // use the same form.
            if (size_t(tex) >= m.textures.size())
                return error = "material '" + mat.name + "' refers to a missing texture", false;
            int source = m.textures[size_t(tex)].source;
            // The size is cast to int so that a source of -1 passes and is stored as "no image".
            // Compared as unsigned, -1 would be a huge number and fail the load.
            if (source >= int(m.images.size()))
                return error = "material '" + mat.name + "' refers to a missing image", false;
            mat.image = source;
        }
        if (src.alphaMode == "BLEND")
            mat.alpha = ModelAlpha::Blend;
        else if (src.alphaMode == "MASK")
            mat.alpha = ModelAlpha::Mask;
        mat.alphaCutoff = float(src.alphaCutoff);
        mat.doubleSided = src.doubleSided;
        out.materials.push_back(std::move(mat));
    }
    return true;
}

// Builds the node tree in two passes: first each node's own placement and its links to children,
// then checks and lists that need every parent link to be set.
bool ConvertNodes(const tinygltf::Model& m, ModelData& out, std::string& error) {
    const size_t n = m.nodes.size();
    out.nodes.resize(n);
    for (size_t i = 0; i < n; ++i) {
        const tinygltf::Node& src = m.nodes[i];
        ModelNode& node = out.nodes[i];
        node.name = src.name.empty() ? "node " + std::to_string(i) : src.name;
        const std::string where = "node '" + node.name + "'";
        if (src.mesh >= int(m.meshes.size())) return error = where + " refers to a missing mesh", false;
        if (src.skin >= int(m.skins.size())) return error = where + " refers to a missing skin", false;
        node.mesh = src.mesh;
        // A skin means nothing without a mesh to deform, so it is dropped here.
        node.skin = src.mesh >= 0 ? src.skin : -1;
        // The file stores matrices column by column, as glm does, so the sixteen numbers copy
        // straight across.
        if (src.matrix.size() == 16) {
            Mat4 mat;
            for (int k = 0; k < 16; ++k) glm::value_ptr(mat)[k] = float(src.matrix[size_t(k)]);
            mat = gltf::MirrorMatrix(mat);
            Vec3 skew;
            Vec4 persp;
            // Mirroring came first, so the parts are already in engine space. Skew and perspective
            // are not kept, since ModelNode has no place for them.
            if (!glm::decompose(mat, node.scale, node.rotation, node.translation, skew, persp))
                return error = where + " has a matrix that is not a placement", false;
        } else {
            if (src.translation.size() == 3)
                node.translation =
                    gltf::MirrorPoint(float(src.translation[0]), float(src.translation[1]), float(src.translation[2]));
            // The file order is x, y, z, w. A quarter turn about Y, (0, 0.707, 0, 0.707), gets y =
            // -0.707 and so turns the other way.
            if (src.rotation.size() == 4)
                node.rotation = glm::normalize(gltf::MirrorRotation(float(src.rotation[0]), float(src.rotation[1]),
                                                                    float(src.rotation[2]), float(src.rotation[3])));
            // Scale needs no mirroring: negating X on both sides of a diagonal matrix cancels out.
            if (src.scale.size() == 3) node.scale = Vec3(float(src.scale[0]), float(src.scale[1]), float(src.scale[2]));
        }
        Vec3 t = node.translation, s = node.scale;
        // One sum tests all its terms at once, because a NaN or infinity cannot cancel out:
        // infinity minus infinity is NaN.
        if (!std::isfinite(t.x + t.y + t.z + s.x + s.y + s.z + node.rotation.w))
            return error = where + " has a placement that is not made of finite numbers", false;
        for (int c : src.children) {
            if (c < 0 || size_t(c) >= n) return error = where + " has a missing child", false;
            // Also catches a child listed twice by the same node. Subtree relies on single parents
            // to visit a node only once.
            if (out.nodes[size_t(c)].parent >= 0 || size_t(c) == i)
                return error = where + ": node " + std::to_string(c) + " has more than one parent", false;
            out.nodes[size_t(c)].parent = int(i);
            node.children.push_back(c);
        }
    }
    // One parent each still allows a loop (a -> b -> a): walk up from every node.
    for (size_t i = 0; i < n; ++i) {
        // A chain without a loop has at most n nodes, so its steps end at n - 1. With two nodes
        // that are each other's parent, steps reaches 3, which is more than 2, and the load fails.
        // Unchecked, such nodes would be missing from the order list, as no parentless node leads
        // to them.
        int at = int(i);
        for (size_t steps = 0; at >= 0; ++steps, at = out.nodes[size_t(at)].parent)
            if (steps > n) return error = "the node tree has a loop at node '" + out.nodes[i].name + "'", false;
    }
    // Each parentless node adds its whole tree, so parents come before children. If node 0 has
    // child 2 and node 1 stands alone, the order is 0, 2, 1.
    for (size_t i = 0; i < n; ++i)
        if (out.nodes[i].parent < 0)
            for (int s : out.Subtree(int(i))) out.order.push_back(s);
    // Without a default scene the first one is used; a file with no scenes takes every parentless
    // node as a root.
    int scene = m.defaultScene >= 0 ? m.defaultScene : 0;
    if (size_t(scene) < m.scenes.size()) {
        for (int r : m.scenes[size_t(scene)].nodes) {
            if (r < 0 || size_t(r) >= n) return error = "the scene refers to a missing node", false;
            // A listed node that has a parent is not a root here; it is reached through that
            // parent.
            if (out.nodes[size_t(r)].parent < 0) out.roots.push_back(r);
        }
    } else {
        for (size_t i = 0; i < n; ++i)
            if (out.nodes[i].parent < 0) out.roots.push_back(int(i));
    }
    return true;
}

// Must run after the meshes and nodes are converted, since the second half checks them against the
// skins and may clear a node's skin.
bool ConvertSkins(const tinygltf::Model& m, ModelData& out, std::string& error, std::vector<std::string>& problems) {
    for (size_t si = 0; si < m.skins.size(); ++si) {
        const tinygltf::Skin& src = m.skins[si];
        ModelSkin skin;
        skin.name = src.name.empty() ? "skin " + std::to_string(si) : src.name;
        const std::string where = "skin '" + skin.name + "'";
        if (src.joints.empty()) return error = where + " has no joints", false;
        if (src.joints.size() > size_t(kMaxSkinJoints))
            return error = where + " has " + std::to_string(src.joints.size()) + " joints; at most " +
                           std::to_string(kMaxSkinJoints),
                   false;
        for (int j : src.joints) {
            if (j < 0 || size_t(j) >= m.nodes.size()) return error = where + " has a missing joint node", false;
            skin.joints.push_back(j);
        }
        // Joints keep the identity matrix when the file supplies none.
        skin.inverseBind.assign(skin.joints.size(), Mat4(1.0f));
        if (src.inverseBindMatrices >= 0) {
            std::vector<float> f;
            std::string err;
            if (!gltf::ReadFloats(m, src.inverseBindMatrices, 16, f, err))
                return error = where + ": inverse bind matrices: " + err, false;
            // Sixteen floats make one matrix, so 2 joints need at least 32; extra matrices are
            // ignored.
            if (f.size() < skin.joints.size() * 16)
                return error = where + " has fewer inverse bind matrices than joints", false;
            for (size_t j = 0; j < skin.joints.size(); ++j) {
                Mat4 mat;
                std::memcpy(glm::value_ptr(mat), &f[j * 16], sizeof(float) * 16);
                // Mirrored the same way as the node placements, so that the two still match when
                // multiplied together.
                skin.inverseBind[j] = gltf::MirrorMatrix(mat);
            }
        }
        out.skins.push_back(std::move(skin));
    }
    // A skinned mesh's joint numbers must exist in the skin of every node that draws it.
    for (auto& node : out.nodes) {
        if (node.mesh < 0) continue;
        auto& mesh = out.meshes[size_t(node.mesh)];
        bool skinned = false;
        // One skinned primitive is enough to treat the whole mesh as skinned.
        for (auto& p : mesh.primitives) skinned = skinned || p.skinned();
        if (!skinned) {
            // After this, a node with a skin of 0 or more always draws a skinned mesh.
            node.skin = -1;
            continue;
        }
        if (node.skin < 0) {
            problems.push_back("node '" + node.name + "' draws the skinned mesh '" + mesh.name +
                               "' without a skin; it stays in its rest pose");
            continue;
        }
        // Checked per node, because nodes may draw the same mesh with different skins. With 3
        // joints, numbers 0 to 2 pass and 3 fails the load.
        size_t count = out.skins[size_t(node.skin)].joints.size();
        for (auto& p : mesh.primitives)
            for (uint16_t j : p.joints)
                if (j >= count)
                    return error = "mesh '" + mesh.name + "' uses joint " + std::to_string(j) + " of skin '" +
                                   out.skins[size_t(node.skin)].name + "', which has " + std::to_string(count),
                           false;
    }
    return true;
}

}  // namespace

// Clears the output on entry, but only appends to the problem list, so a caller who reuses that
// list keeps its earlier entries.
bool LoadGltf(const std::string& bytes, const std::string& file, ModelData& out, std::string& error,
              std::vector<std::string>& problems) {
    out = ModelData{};
    out.file = file;
    // tinygltf takes the length as an unsigned int; a longer file would wrap around in the casts
    // below.
    if (bytes.size() > 0xffffffffu) return error = "the file is too large", false;
    tinygltf::TinyGLTF loader;
    ImageSink sink{&out.images, &problems, {}};
    loader.SetImageLoader(&DecodeInto, &sink);
    loader.SetFsCallbacks(tinygltf::FsCallbacks{&NoFile, &SamePath, &NoRead, &NoWrite, nullptr});
    tinygltf::Model m;
    std::string err, warn;
    // The format is chosen by the first four bytes, not by the file name. The size test keeps
    // memcmp inside the data.
    const bool binary = bytes.size() >= 4 && std::memcmp(bytes.data(), "glTF", 4) == 0;
    bool ok = binary
                  ? loader.LoadBinaryFromMemory(&m, &err, &warn, reinterpret_cast<const unsigned char*>(bytes.data()),
                                                unsigned(bytes.size()))
                  : loader.LoadASCIIFromString(&m, &err, &warn, bytes.data(), unsigned(bytes.size()), "");
    if (!ok) {
        error = "not a usable glTF file: " + (err.empty() ? std::string("it could not be read") : Trim(err));
        return false;
    }
    // Images that never reached the callback get empty entries, so every image index a material
    // may hold exists.
    out.images.resize(m.images.size());
    sink.seen.resize(m.images.size());
    for (size_t i = 0; i < out.images.size(); ++i) {
        if (out.images[i].name.empty())
            out.images[i].name = m.images[i].name.empty() ? "image " + std::to_string(i) : m.images[i].name;
        // An image that was seen but did not decode has already been reported by the callback, so
        // it is not listed twice.
        if (!sink.seen[i]) problems.push_back("image '" + out.images[i].name + "' is not embedded in the file");
    }
    // The chain stops at the first failure, which leaves its reason in the error.
    if (!ConvertMaterials(m, out, error) || !gltf::ConvertMeshes(m, out, error, problems) ||
        !ConvertNodes(m, out, error) || !ConvertSkins(m, out, error, problems) ||
        !gltf::ConvertAnimations(m, out, error, problems)) {
        out = ModelData{};
        return false;
    }
    return true;
}

}  // namespace tabby

/*
 * Collects glTF parts in one tinygltf model and writes them out as .glb bytes. The adding methods
 * append to a list in `m` and return the new item's index, which the caller passes on to later
 * calls or sets on `m` itself. Accessors and embedded images both put their bytes into buffer 0
 * through View, so that buffer is shared by the whole file. Indices are not checked here, which
 * lets a test point at things that do not exist. Png and AddQuadMesh supply ready-made content,
 * and ArmGlb combines these pieces into a complete skinned model.
 */
#include "gltf_builder.h"

#include <cstring>
#include <sstream>

#define STB_IMAGE_WRITE_IMPLEMENTATION
#include <stb_image_write.h>

namespace tabby::test {

// Creates the one buffer up front, because View writes to buffers[0] without checking that it
// exists.
GltfBuilder::GltfBuilder() {
    m.asset.version = "2.0";
    m.buffers.emplace_back();
}

// Pads the buffer to a multiple of four before appending, since glTF wants accessor data aligned
// to its component size and four bytes is the largest used here. After a 6-byte view, for example,
// the next one starts at offset 8. The padding belongs to no view. A stride of 0 means tightly
// packed.
int GltfBuilder::View(const void* data, size_t bytes, size_t stride) {
    auto& buf = m.buffers[0].data;
    while (buf.size() % 4) buf.push_back(0);
    tinygltf::BufferView v;
    v.buffer = 0;
    // The offset has to be taken after the padding and before the insert below, which moves the
    // end of the buffer.
    v.byteOffset = buf.size();
    v.byteLength = bytes;
    v.byteStride = stride;
    const auto* p = static_cast<const unsigned char*>(data);
    buf.insert(buf.end(), p, p + bytes);
    m.bufferViews.push_back(v);
    return int(m.bufferViews.size() - 1);
}

// Leaves the bounds empty; Floats and Clip fill them in where glTF requires them.
static int Accessor(tinygltf::Model& m, int view, int componentType, int type, size_t count) {
    tinygltf::Accessor a;
    a.bufferView = view;
    a.componentType = componentType;
    a.type = type;
    a.count = count;
    m.accessors.push_back(a);
    return int(m.accessors.size() - 1);
}

// The element count is the number of floats divided by the components of `type`, so 12 floats as
// VEC3 make 4 elements. The division drops a remainder, so pass whole elements.
int GltfBuilder::Floats(const std::vector<float>& values, int type) {
    int comps = tinygltf::GetNumComponentsInType(uint32_t(type));
    int view = View(values.data(), values.size() * sizeof(float));
    int a = Accessor(m, view, TINYGLTF_COMPONENT_TYPE_FLOAT, type, values.size() / size_t(comps));
    if (type == TINYGLTF_TYPE_VEC3 && !values.empty()) {  // POSITION needs its bounds
        // Starting from inverted extremes lets the first element replace both bounds. i % 3 picks
        // the axis, as the values run x, y, z.
        std::vector<double> lo(3, 1e30), hi(3, -1e30);
        for (size_t i = 0; i < values.size(); ++i) {
            lo[i % 3] = std::min(lo[i % 3], double(values[i]));
            hi[i % 3] = std::max(hi[i % 3], double(values[i]));
        }
        m.accessors[size_t(a)].minValues = lo;
        m.accessors[size_t(a)].maxValues = hi;
    }
    return a;
}

int GltfBuilder::Ushorts(const std::vector<uint16_t>& values, int type) {
    int comps = tinygltf::GetNumComponentsInType(uint32_t(type));
    int view = View(values.data(), values.size() * sizeof(uint16_t));
    return Accessor(m, view, TINYGLTF_COMPONENT_TYPE_UNSIGNED_SHORT, type, values.size() / size_t(comps));
}

int GltfBuilder::Uints(const std::vector<uint32_t>& values) {
    int view = View(values.data(), values.size() * sizeof(uint32_t));
    return Accessor(m, view, TINYGLTF_COMPONENT_TYPE_UNSIGNED_INT, TINYGLTF_TYPE_SCALAR, values.size());
}

// A negative normal or uv leaves that attribute out of the file. Negative indices or material are
// stored as they are, -1 being tinygltf's own mark for unset.
int GltfBuilder::Mesh(const std::string& name, int position, int normal, int uv, int indices, int material) {
    tinygltf::Primitive p;
    p.mode = TINYGLTF_MODE_TRIANGLES;
    p.attributes["POSITION"] = position;
    if (normal >= 0) p.attributes["NORMAL"] = normal;
    if (uv >= 0) p.attributes["TEXCOORD_0"] = uv;
    p.indices = indices;
    p.material = material;
    tinygltf::Mesh mesh;
    mesh.name = name;
    mesh.primitives.push_back(p);
    m.meshes.push_back(mesh);
    return int(m.meshes.size() - 1);
}

int GltfBuilder::Node(const std::string& name, std::vector<double> translation, std::vector<double> rotation) {
    tinygltf::Node n;
    n.name = name;
    n.translation = std::move(translation);
    n.rotation = std::move(rotation);
    m.nodes.push_back(n);
    return int(m.nodes.size() - 1);
}

void GltfBuilder::Child(int parent, int child) { m.nodes[size_t(parent)].children.push_back(child); }

// Replaces any earlier scene instead of adding one. Without this call the file has no scene at
// all.
void GltfBuilder::Roots(std::vector<int> nodes) {
    m.scenes.assign(1, tinygltf::Scene{});
    m.scenes[0].nodes = std::move(nodes);
    m.defaultScene = 0;
}

// Links run from material to texture to image to buffer view, so each is added before the item
// that holds its index. The bytes are not checked, so a test may embed something that is not a
// PNG. White is the base colour because glTF multiplies the texture by it.
int GltfBuilder::TexturedMaterial(const std::string& name, const std::string& imageBytes) {
    tinygltf::Image img;
    img.name = name + "_image";
    img.mimeType = "image/png";
    img.bufferView = View(imageBytes.data(), imageBytes.size());
    m.images.push_back(img);
    tinygltf::Texture tex;
    tex.source = int(m.images.size() - 1);
    m.textures.push_back(tex);
    int mat = Material(name, {1, 1, 1, 1});
    m.materials[size_t(mat)].pbrMetallicRoughness.baseColorTexture.index = int(m.textures.size() - 1);
    return mat;
}

int GltfBuilder::Material(const std::string& name, std::vector<double> baseColor) {
    tinygltf::Material mat;
    mat.name = name;
    mat.pbrMetallicRoughness.baseColorFactor = std::move(baseColor);
    m.materials.push_back(mat);
    return int(m.materials.size() - 1);
}

// Calls with the same name add channels to one animation, so a clip can move several nodes.
// `times` must not be empty and must ascend, since its first and last entries become the
// accessor's bounds.
void GltfBuilder::Clip(const std::string& name, int node, const std::string& path, const std::vector<float>& times,
                       const std::vector<float>& values, const std::string& interpolation) {
    tinygltf::Animation* a = nullptr;
    for (auto& existing : m.animations)
        if (existing.name == name) a = &existing;
    // The pointer stays valid through the Floats calls below, which grow the accessors and buffer
    // views but not the animations.
    if (!a) {
        m.animations.emplace_back();
        a = &m.animations.back();
        a->name = name;
    }
    tinygltf::AnimationSampler s;
    s.input = Floats(times, TINYGLTF_TYPE_SCALAR);
    s.output = Floats(values, path == "rotation" ? TINYGLTF_TYPE_VEC4 : TINYGLTF_TYPE_VEC3);
    s.interpolation = interpolation;
    // The input accessor needs its bounds.
    m.accessors[size_t(s.input)].minValues = {times.front()};
    m.accessors[size_t(s.input)].maxValues = {times.back()};
    a->samplers.push_back(s);
    tinygltf::AnimationChannel c;
    c.sampler = int(a->samplers.size() - 1);
    c.target_node = node;
    c.target_path = path;
    a->channels.push_back(c);
}

// Works on a copy so that dropping the empty buffer leaves the builder unchanged and ready for
// more additions.
std::string GltfBuilder::Glb() const {
    std::ostringstream out;
    tinygltf::TinyGLTF writer;
    tinygltf::Model copy = m;
    if (copy.buffers.size() == 1 && copy.buffers[0].data.empty()) copy.buffers.clear();  // no empty BIN chunk
    writer.WriteGltfSceneToStream(&copy, out, false, true);
    return out.str();
}

// The encoder hands over its output through a callback, which appends each piece to the string.
// `rgba` must hold w * h * 4 bytes, with rows w * 4 bytes apart.
std::string Png(int w, int h, const std::vector<uint8_t>& rgba) {
    std::string out;
    stbi_write_png_to_func(
        [](void* ctx, void* data, int size) {
            static_cast<std::string*>(ctx)->append(static_cast<const char*>(data), size_t(size));
        },
        &out, w, h, 4, rgba.data(), w * 4);
    return out;
}

// In a fresh builder the accessors come out as 0 positions, 1 normals, 2 UVs and 3 indices. Tests
// that damage a quad file rely on those numbers.
int AddQuadMesh(GltfBuilder& b, const std::string& name, int material, bool withNormals) {
    int pos = b.Floats({-0.5f, -0.5f, 0, 0.5f, -0.5f, 0, 0.5f, 0.5f, 0, -0.5f, 0.5f, 0}, TINYGLTF_TYPE_VEC3);
    int nrm = withNormals ? b.Floats({0, 0, 1, 0, 0, 1, 0, 0, 1, 0, 0, 1}, TINYGLTF_TYPE_VEC3) : -1;
    // V runs downwards in glTF, so the bottom left corner, vertex 0, gets (0, 1).
    int uv = b.Floats({0, 1, 1, 1, 1, 0, 0, 0}, TINYGLTF_TYPE_VEC2);
    int idx = b.Uints({0, 1, 2, 0, 2, 3});  // counter-clockwise seen from +Z, as glTF wants
    return b.Mesh(name, pos, nrm, uv, idx, material);
}

}  // namespace tabby::test

namespace tabby::test {

std::string ArmGlb() {
    GltfBuilder b;
    int arm = b.Node("arm", {5, 0, 0});
    int root = b.Node("root");
    int tip = b.Node("tip", {0, 1, 0});
    int socket = b.Node("tip_socket");
    int body = b.Node("arm_mesh");
    int badge = b.Node("badge");
    b.Child(arm, root);
    b.Child(arm, body);
    b.Child(root, tip);
    b.Child(tip, socket);
    b.Child(root, badge);
    b.Roots({arm});
    int skinMat = b.Material("skin", {1, 0.5, 0.2, 1});
    int paint = b.Material("paint", {0, 0, 1, 1});
    int pos = b.Floats({-0.1f, 0, 0, 0.1f, 0, 0, 0, 1, 0}, TINYGLTF_TYPE_VEC3);
    // Joint numbers index skin.joints, not the node list: 0 is the root and 1 the tip. Only the
    // third vertex, at height 1, uses joint 1, with its full weight in the first slot.
    int joints = b.Ushorts({0, 0, 0, 0, 0, 0, 0, 0, 1, 0, 0, 0}, TINYGLTF_TYPE_VEC4);
    int weights = b.Floats({1, 0, 0, 0, 1, 0, 0, 0, 1, 0, 0, 0}, TINYGLTF_TYPE_VEC4);
    int mesh = b.Mesh("arm_mesh", pos, -1, -1, b.Uints({0, 1, 2}), skinMat);
    b.m.meshes[size_t(mesh)].primitives[0].attributes["JOINTS_0"] = joints;
    b.m.meshes[size_t(mesh)].primitives[0].attributes["WEIGHTS_0"] = weights;
    b.m.nodes[size_t(body)].mesh = mesh;
    // Refers to the skin pushed further down, which gets index 0 as the only one.
    b.m.nodes[size_t(body)].skin = 0;
    tinygltf::Skin skin;
    skin.name = "arm_skin";
    skin.joints = {root, tip};
    // Inverse bind: the root at the armature's origin, the tip one metre up.
    std::vector<float> ibm(32, 0);
    // Two 4x4 matrices lie one after the other; every fifth element of each is on the diagonal,
    // which makes both identities.
    for (int j = 0; j < 2; ++j)
        for (int k = 0; k < 4; ++k) ibm[size_t(j * 16 + k * 5)] = 1;
    // Matrices are stored by column, so element 13 is the Y translation. The tip rests at height
    // 1, and -1 brings its vertices back to the joint's origin.
    ibm[16 + 13] = -1;
    skin.inverseBindMatrices = b.Floats(ibm, TINYGLTF_TYPE_MAT4);
    b.m.skins.push_back(skin);
    b.m.nodes[size_t(badge)].mesh = AddQuadMesh(b, "badge", paint);
    b.Clip("idle", tip, "translation", {0, 2}, {0, 1, 0, 0, 1, 0});
    // Starts at the tip's rest position (0, 1, 0) and ends at (1, 1, 0), so only X changes.
    b.Clip("wave", tip, "translation", {0, 1}, {0, 1, 0, 1, 1, 0});
    return b.Glb();
}

}  // namespace tabby::test

// The glTF loader: what a small file becomes in the engine's space (mirrored X, reversed
// winding, bottom-up images and UVs), and how damaged or inconsistent files are refused.
#include "engine/model/gltf_loader.h"

#include <gtest/gtest.h>

#include "gltf_builder.h"

using namespace tabby;
using tabby::test::GltfBuilder;

namespace {

// What one load produced. `error` explains a refused file, while `problems` holds complaints about
// a file that still loaded.
struct Loaded {
    ModelData model;
    std::string error;
    std::vector<std::string> problems;
    bool ok = false;
};

// The bytes come from memory; the path only gives the loader a name for them.
Loaded Load(const std::string& bytes) {
    Loaded l;
    l.ok = LoadGltf(bytes, "models/test.glb", l.model, l.error, l.problems);
    return l;
}

// Vertices are interleaved floats: position at 0 to 2, normal at 3 to 5 and UV at 6 and 7,
// repeating every kFloatsPerVertex.
Vec3 VertexPos(const ModelPrimitive& p, int i) {
    const float* v = &p.vertices[size_t(i) * ModelPrimitive::kFloatsPerVertex];
    return {v[0], v[1], v[2]};
}
Vec3 VertexNormal(const ModelPrimitive& p, int i) {
    const float* v = &p.vertices[size_t(i) * ModelPrimitive::kFloatsPerVertex];
    return {v[3], v[4], v[5]};
}

TEST(GltfLoader, NodesAreMirroredIntoTheEngineSpace) {
    GltfBuilder b;
    // A quarter turn about glTF's Y takes glTF +Z to glTF +X, which is the engine's -X.
    const double s = std::sqrt(0.5);
    // glTF quaternions are written x, y, z, w, so (0, s, 0, s) is a 90 degree turn about Y.
    int root = b.Node("root", {1, 2, 3}, {0, s, 0, s});
    int child = b.Node("child", {0, 0, 1});
    b.Child(root, child);
    b.Roots({root});
    Loaded l = Load(b.Glb());
    ASSERT_TRUE(l.ok) << l.error;
    // Node indices must survive loading unchanged, as the checks below use the builder's indices
    // on the loaded model.
    ASSERT_EQ(l.model.FindNode("child"), child);
    const ModelNode& r = l.model.nodes[size_t(root)];
    EXPECT_EQ(r.translation, Vec3(-1, 2, 3));
    // Mirroring the translation alone would not pass: with the rotation left as it was in the
    // file, +Z would land on +X instead of -X.
    Vec3 fwd = r.rotation * Vec3(0, 0, 1);
    EXPECT_NEAR(fwd.x, -1, 1e-5);
    EXPECT_NEAR(fwd.z, 0, 1e-5);
    EXPECT_EQ(l.model.nodes[size_t(child)].parent, root);
    EXPECT_EQ(l.model.roots, std::vector<int>{root});
    // A parent has to come before its children in `order`, so that its matrix is ready when theirs
    // are computed.
    EXPECT_EQ(l.model.order.front(), root);
}

// Runs once with the file's normals and once without, where the loader has to derive them from the
// triangles. Both must give the same front.
TEST(GltfLoader, TrianglesKeepTheirFrontAndNormalsAreMadeWhenMissing) {
    for (bool withNormals : {true, false}) {
        GltfBuilder b;
        int mesh = tabby::test::AddQuadMesh(b, "quad", -1, withNormals);
        int n = b.Node("quad");
        b.m.nodes[size_t(n)].mesh = mesh;
        b.Roots({n});
        Loaded l = Load(b.Glb());
        ASSERT_TRUE(l.ok) << l.error;
        const ModelPrimitive& p = l.model.meshes[0].primitives[0];
        ASSERT_EQ(p.indices.size(), 6u);
        // The quad faces +Z in both spaces; the stored winding keeps cross(b-a, c-a) on the front.
        Vec3 a = VertexPos(p, int(p.indices[0])), bb = VertexPos(p, int(p.indices[1])),
             c = VertexPos(p, int(p.indices[2]));
        // Mirroring X turns a triangle's winding around. Kept in file order, vertices 0, 1, 2
        // would sit at (0.5, -0.5), (-0.5, -0.5) and (-0.5, 0.5), and this normal would come out
        // as -1.
        Vec3 face = glm::normalize(glm::cross(bb - a, c - a));
        EXPECT_NEAR(face.z, 1, 1e-5) << "normals given: " << withNormals;
        EXPECT_NEAR(VertexNormal(p, 0).z, 1, 1e-5) << "normals given: " << withNormals;
        // glTF vertex 1 sits at x = +0.5, which is the engine's -0.5.
        EXPECT_EQ(VertexPos(p, 1).x, -0.5f);
        // Mirroring swaps the X limits, so the bounds must be put back in order: copied over with
        // only the sign changed, the minimum would be +0.5.
        EXPECT_EQ(p.boundsMin, Vec3(-0.5f, -0.5f, 0));
        EXPECT_EQ(p.boundsMax, Vec3(0.5f, 0.5f, 0));
    }
}

TEST(GltfLoader, ImagesAndUvsRunFromTheBottom) {
    GltfBuilder b;
    // 1 x 2 image: red on top, blue below (as the PNG stores it).
    std::string png = tabby::test::Png(1, 2, {255, 0, 0, 255, 0, 0, 255, 255});
    int mat = b.TexturedMaterial("paint", png);
    int mesh = tabby::test::AddQuadMesh(b, "quad", mat);
    int n = b.Node("quad");
    b.m.nodes[size_t(n)].mesh = mesh;
    // Roots is not called here, so this also covers a file without a scene.
    Loaded l = Load(b.Glb());
    ASSERT_TRUE(l.ok) << l.error;
    ASSERT_EQ(l.model.materials.size(), 1u);
    const ModelMaterial& m = l.model.materials[0];
    EXPECT_EQ(m.name, "paint");
    ASSERT_EQ(m.image, 0);
    const ModelImage& img = l.model.images[0];
    ASSERT_TRUE(img.ok());
    // Four bytes per pixel: index 2 is the blue of the first pixel and index 4 the red of the
    // second.
    EXPECT_EQ(img.rgba[2], 255) << "the first row kept is the bottom one (blue)";
    EXPECT_EQ(img.rgba[4], 255) << "the second row is the top one (red)";
    // glTF uv (0, 1) is the image's bottom left; in the engine that is (0, 0).
    const ModelPrimitive& p = l.model.meshes[0].primitives[0];
    // Vertex 0 has uv (0, 1) in the file. Only V is flipped, 1 - 1 = 0, and U stays 0.
    EXPECT_EQ(p.vertices[6], 0.0f);
    EXPECT_EQ(p.vertices[7], 0.0f);
}

// A bad image is reported in `problems` and does not fail the load. Its entry stays in the image
// list with ok() false, so the geometry remains usable. The name in the message is the one
// TexturedMaterial builds from the material's name.
TEST(GltfLoader, AnImageThatDoesNotDecodeLeavesAUsableModel) {
    GltfBuilder b;
    int mat = b.TexturedMaterial("paint", "this is not a png");
    int mesh = tabby::test::AddQuadMesh(b, "quad", mat);
    b.m.nodes.resize(1);
    b.m.nodes[0].mesh = mesh;
    Loaded l = Load(b.Glb());
    ASSERT_TRUE(l.ok) << l.error;
    ASSERT_EQ(l.problems.size(), 1u);
    EXPECT_NE(l.problems[0].find("image 'paint_image' does not decode"), std::string::npos) << l.problems[0];
    EXPECT_FALSE(l.model.images[0].ok());
}

TEST(GltfLoader, SkinsAndClipsAreRead) {
    GltfBuilder b;
    int root = b.Node("root");
    int tip = b.Node("tip", {0, 1, 0});
    b.Child(root, tip);
    int pos = b.Floats({0, 0, 0, 0, 1, 0, 0, 2, 0}, TINYGLTF_TYPE_VEC3);
    int joints = b.Ushorts({0, 0, 0, 0, 1, 0, 0, 0, 1, 0, 0, 0}, TINYGLTF_TYPE_VEC4);
    // The second vertex has a total weight of 2, so the loader must scale it to 1.
    int weights = b.Floats({1, 0, 0, 0, 2, 0, 0, 0, 1, 0, 0, 0}, TINYGLTF_TYPE_VEC4);
    int mesh = b.Mesh("arm", pos, -1, -1, b.Uints({0, 1, 2}));
    b.m.meshes[size_t(mesh)].primitives[0].attributes["JOINTS_0"] = joints;
    b.m.meshes[size_t(mesh)].primitives[0].attributes["WEIGHTS_0"] = weights;
    int body = b.Node("arm_mesh");
    b.m.nodes[size_t(body)].mesh = mesh;
    b.m.nodes[size_t(body)].skin = 0;
    // No inverse bind matrices are given, which glTF allows and treats as identities.
    tinygltf::Skin skin;
    skin.name = "arm_skin";
    skin.joints = {root, tip};
    b.m.skins.push_back(skin);
    b.Clip("wave", tip, "translation", {0, 1}, {1, 0, 0, 3, 0, 0});
    Loaded l = Load(b.Glb());
    ASSERT_TRUE(l.ok) << l.error;
    const ModelPrimitive& p = l.model.meshes[0].primitives[0];
    ASSERT_TRUE(p.skinned());
    // Each vertex has four weights, so index 4 is the first weight of the second vertex.
    EXPECT_EQ(p.weights[4], 1.0f) << "weights are scaled to add up to one";
    ASSERT_EQ(l.model.skins.size(), 1u);
    EXPECT_EQ(l.model.skins[0].joints, (std::vector<int>{root, tip}));
    const ModelClip* wave = l.model.FindClip("wave");
    ASSERT_NE(wave, nullptr);
    EXPECT_EQ(wave->duration, 1.0f);
    ASSERT_EQ(wave->channels.size(), 1u);
    // The first key has X = 1 in the file and becomes -1, matching the mirrored nodes.
    EXPECT_EQ(wave->channels[0].values[0], -1.0f) << "translation keys are mirrored too";
}

// Files that cannot be used: each is refused with a message naming what is wrong.
TEST(GltfLoader, DamagedFilesAreRefusedWithAReason) {
    // Builds a good quad file and lets `damage` change the builder just before writing. At that
    // point node 0 is the quad, accessor 0 its positions and accessor 3 its indices, so another
    // build order in AddQuadMesh would make the cases damage the wrong data.
    auto quadFile = [](auto&& damage) {
        GltfBuilder b;
        int mesh = tabby::test::AddQuadMesh(b, "quad");
        int n = b.Node("quad");
        b.m.nodes[size_t(n)].mesh = mesh;
        damage(b);
        return b.Glb();
    };
    // The undamaged file, cut in half for the truncated case.
    const std::string good = quadFile([](GltfBuilder&) {});
    struct Case {
        const char* what;
        std::string bytes;
        const char* says;
    };
    std::vector<Case> cases = {
        {"empty", "", "not a usable glTF file"},
        {"garbage", "hello, I am not a model", "not a usable glTF file"},
        {"truncated", good.substr(0, good.size() / 2), "not a usable glTF file"},
        {"accessor past its view", quadFile([](GltfBuilder& b) { b.m.accessors[0].count = 1000; }),
         "runs past the end of its buffer view"},
        {"index past the vertices", quadFile([](GltfBuilder& b) {
             // Overwrites the first index in the raw buffer with 77, while the quad has only
             // vertices 0 to 3. The accessor itself stays well formed, so the loader has to look
             // at the index values to notice.
             auto& buf = b.m.buffers[0].data;
             const auto& v = b.m.bufferViews[size_t(b.m.accessors[3].bufferView)];
             uint32_t big = 77;
             std::memcpy(&buf[v.byteOffset], &big, 4);
         }),
         "an index points past the last vertex"},
        {"node loop", quadFile([](GltfBuilder& b) {
             // Each of the two nodes has exactly one parent, so a check for multiple parents does
             // not find this, and neither can be reached from a node without a parent.
             int a = b.Node("a"), c = b.Node("c");
             b.Child(a, c);
             b.Child(c, a);
         }),
         "loop"},
        {"two parents", quadFile([](GltfBuilder& b) {
             int a = b.Node("a"), c = b.Node("c"), d = b.Node("d");
             b.Child(a, d);
             b.Child(c, d);
         }),
         "more than one parent"},
        {"missing mesh", quadFile([](GltfBuilder& b) { b.m.nodes[0].mesh = 9; }), "refers to a missing mesh"},
        {"too many joints", quadFile([](GltfBuilder& b) {
             tinygltf::Skin s;
             // One joint more than the limit. The expected message spells out 128, so it has to
             // change together with kMaxSkinJoints.
             s.joints.assign(size_t(kMaxSkinJoints) + 1, 0);
             b.m.skins.push_back(s);
         }),
         "at most 128"},
    };
    for (auto& c : cases) {
        Loaded l = Load(c.bytes);
        EXPECT_FALSE(l.ok) << c.what;
        EXPECT_NE(l.error.find(c.says), std::string::npos) << c.what << ": " << l.error;
        // A refusal may come after some nodes were already read, so the output model must be empty
        // again.
        EXPECT_TRUE(l.model.nodes.empty()) << c.what << ": nothing half-loaded is kept";
    }
}

// Written as JSON text because GltfBuilder puts its data inside the file. Expecting the message
// about embedding, not just a failure, tells a refusal apart from a path that was tried and not
// found.
TEST(GltfLoader, ExternalFilesAreNeverRead) {
    const std::string text = R"({"asset": {"version": "2.0"},
        "buffers": [{"uri": "../../../etc/passwd", "byteLength": 4}],
        "images": [{"uri": "/etc/hostname"}]})";
    Loaded l = Load(text);
    EXPECT_FALSE(l.ok);
    EXPECT_NE(l.error.find("must be embedded"), std::string::npos) << l.error;
}

}  // namespace

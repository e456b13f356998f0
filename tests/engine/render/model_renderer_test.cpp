// ModelRenderer: binding a file and node, posing skinned meshes from the animator's clips with
// cross-fades, material slots, the stand-in for files and nodes that cannot be used, and
// sockets that follow a joint.
#include "engine/render/model_renderer.h"

#include <gtest/gtest.h>

#include "engine/core/log.h"
#include "engine/core/world.h"
#include "engine/model/model_library.h"
#include "engine/render/model_socket.h"
#include "gltf_builder.h"

namespace tabby {
namespace {

struct ModelRendererTest : ::testing::Test {
    ScopedModelReader reader{[](const std::string& path, std::string& bytes, std::string& err) {
        if (path == "models/arm.glb") return bytes = test::ArmGlb(), true;
        if (path == "models/broken.glb") return bytes = "glTF broken", true;
        return err = "file not found", false;
    }};
    World w;

    // An object with an animator (idle, wave) and a model renderer of `node`, made active at once.
    ModelRenderer* Make(const std::string& file, const std::string& node, Animator** animOut = nullptr) {
        GameObject* go = w.CreateObject("Character");
        go->SetActive(false);
        auto* anim = go->AddComponent<Animator>();
        anim->states = {"Idle", "Wave"};
        anim->motions = {{"Idle", "idle", true, 1, ""}, {"Wave", "wave", false, 1, "Idle"}};
        anim->crossFade = 0.2f;
        GameObject* look = w.CreateObject("Look", go->transform());
        auto* r = look->AddComponent<ModelRenderer>();
        r->model = file;
        r->node = node;
        go->SetActive(true);
        if (animOut) *animOut = anim;
        return r;
    }

    // Where a skinned vertex of the first skinned part ends up, in object space.
    static Vec3 Skinned(ModelRenderer* r, int vertex) {
        for (const ModelPart& p : r->parts()) {
            if (p.palette < 0) continue;
            const float* v = &p.primitive->vertices[size_t(vertex) * ModelPrimitive::kFloatsPerVertex];
            Vec4 out(0);
            for (int k = 0; k < 4; ++k) {
                size_t at = size_t(vertex) * 4 + size_t(k);
                out += p.primitive->weights[at] *
                       (r->jointPalettes()[size_t(p.palette)][p.primitive->joints[at]] * Vec4(v[0], v[1], v[2], 1));
            }
            return Vec3(out);
        }
        return Vec3(NAN);
    }
};

TEST_F(ModelRendererTest, TheChosenNodeSitsOnTheObjectAndItsMeshesAreParts) {
    ModelRenderer* r = Make("models/arm.glb", "arm");
    ASSERT_TRUE(r->bound());
    ASSERT_FALSE(r->isStandIn());
    ASSERT_EQ(r->parts().size(), 2u);  // the skinned arm and the rigid badge
    Mat4 root;
    ASSERT_TRUE(r->NodeMatrix("root", root));
    EXPECT_EQ(Vec3(root[3]), Vec3(0)) << "the armature's own placement in the file gives way to the object's";
    EXPECT_NEAR(Skinned(r, 2).y, 1, 1e-5) << "the rest pose is the bind pose";
    EXPECT_TRUE(r->animated());
    EXPECT_LT(r->boundsMin().y, 0.01f);
    EXPECT_GT(r->boundsMax().y, 0.99f);
}

TEST_F(ModelRendererTest, ClipsPoseTheSkinAndStateChangesCrossFade) {
    Animator* anim = nullptr;
    ModelRenderer* r = Make("models/arm.glb", "arm", &anim);
    anim->Play("Wave");
    w.RunSeconds(0.5);
    r->EnsurePosed();
    // Half a second into wave: the tip has slid half a metre along the engine's -X.
    EXPECT_NEAR(Skinned(r, 2).x, -0.5f, 1e-3);
    EXPECT_NEAR(Skinned(r, 0).x, -0.1f + 0.2f, 1e-3) << "vertices on the root stay";
    // Wave does not loop: at its end it moves on to Idle, fading out over 0.2 s.
    w.RunSeconds(0.6);
    ASSERT_EQ(anim->currentState(), "Idle");
    ASSERT_NE(anim->fadingMotion(), nullptr);
    r->EnsurePosed();
    float x = Skinned(r, 2).x;
    EXPECT_LT(x, -0.05f);
    EXPECT_GT(x, -0.95f);
    w.RunSeconds(0.3);
    r->EnsurePosed();
    EXPECT_NEAR(Skinned(r, 2).x, 0, 1e-3);
}

TEST_F(ModelRendererTest, SlotsNameTheModelMaterialsTheRendererReplaces) {
    GameObject* go = w.CreateObject("Badge");
    go->SetActive(false);
    auto* r = go->AddComponent<ModelRenderer>();
    r->model = "models/arm.glb";
    r->node = "badge";
    r->slots = {"paint"};
    go->SetActive(true);
    ASSERT_EQ(r->parts().size(), 1u);
    EXPECT_EQ(r->parts()[0].slot, 0);
    EXPECT_EQ(r->modelMaterial(r->parts()[0])->name, "paint");
    EXPECT_FALSE(r->animated()) << "no animator above: drawn as placed";
}

TEST_F(ModelRendererTest, FilesAndNodesThatCannotBeUsedShowAStandIn) {
    struct Case {
        const char* file;
        const char* node;
        const char* warning;
    } cases[] = {
        {"models/missing.glb", "", "model models/missing.glb: file not found; drawn as a stand-in box"},
        {"models/broken.glb", "", "not a usable glTF file"},
        {"models/arm.glb", "leg", "the file has no node 'leg'"},
    };
    for (auto& c : cases) {
        LogCapture log;
        ModelRenderer* r = Make(c.file, c.node);
        EXPECT_TRUE(r->isStandIn()) << c.file;
        EXPECT_TRUE(r->parts().empty());
        EXPECT_EQ(r->boundsMax().y, r->standInSize.y) << "the box rests on the object's origin";
        EXPECT_TRUE(log.contains(LogLevel::Warning, c.warning)) << c.file;
        LogCapture again;
        Make(c.file, c.node);
        EXPECT_TRUE(again.lines().empty()) << "warned once per file and node";
    }
}

TEST_F(ModelRendererTest, ASocketFollowsItsJoint) {
    Animator* anim = nullptr;
    ModelRenderer* r = Make("models/arm.glb", "arm", &anim);
    r->transform()->parent()->setPosition({10, 0, 0});
    GameObject* hat = w.CreateObject("Hat", r->transform());
    auto* socket = hat->AddComponent<ModelSocket>();
    socket->nodeName = "tip_socket";
    w.RunFrames(1);
    EXPECT_NEAR(hat->transform()->position().y, 1, 1e-4);
    EXPECT_NEAR(hat->transform()->position().x, 10, 1e-4);
    anim->Play("Wave");
    w.RunSeconds(0.5);
    EXPECT_NEAR(hat->transform()->position().x, 9.5f, 0.02f);
}

}  // namespace
}  // namespace tabby

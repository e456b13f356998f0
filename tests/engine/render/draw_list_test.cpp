// The frame's draw list: culling against the view and the shadow box, batching copies of one
// mesh and surface into one instanced draw, blending back to front, skinned parts with their
// joint matrices, and stand-ins.
#include "engine/render/draw_list.h"

#include <gtest/gtest.h>

#include "engine/core/asset.h"
#include "engine/core/world.h"
#include "engine/model/model_library.h"
#include "engine/render/camera.h"
#include "engine/render/light.h"
#include "engine/render/material.h"
#include "engine/render/model_renderer.h"
#include "engine/render/renderer.h"
#include "gltf_builder.h"

namespace tabby {
namespace {

// Each test fills the world with boxes or models, calls Build, and reads the batches, instances
// and counters of the returned list. The camera keeps its default place, so an object's z serves
// as its depth in the tests. gtest makes a new fixture for each test, so the materials are added
// again after TearDown has emptied the asset table.
struct DrawListTest : ::testing::Test {
    World w;
    Camera* cam = nullptr;
    Material* red = Assets::Add<Material>("dl_red");
    Material* blue = Assets::Add<Material>("dl_blue");
    Material* glass = Assets::Add<Material>("dl_glass");

    void SetUp() override {
        red->setColor(Color(1, 0, 0, 1));
        blue->setColor(Color(0, 0, 1, 1));
        // The alpha of 0.4 is what sends glass to the transparent list; red and blue have alpha 1
        // and land in the opaque one.
        glass->setColor(Color(0.5f, 0.8f, 1, 0.4f));
        GameObject* c = w.CreateObject("Camera");
        c->setTag("MainCamera");
        cam = c->AddComponent<Camera>();
        // Sets the limit that the culling test crosses with a box at z 150.
        cam->farClipPlane = 100;
        GameObject* sun = w.CreateObject("Sun");
        sun->transform()->setEulerAngles({60, 0, 0});
        sun->AddComponent<Light>()->type = LightType::Directional;
    }
    // The asset table is static and outlasts the fixture, so it is emptied here; the three
    // material pointers must not be used afterwards.
    void TearDown() override { Assets::Clear(); }

    GameObject* Box(const char* name, Vec3 at, Material* m) {
        GameObject* go = w.CreateObject(name);
        go->transform()->setPosition(at);
        go->AddComponent<MeshFilter>()->mesh = PrimitiveMesh::Box;
        go->AddComponent<MeshRenderer>()->SetSharedMaterial(m);
        return go;
    }
    // Returns a separate list for each call, so a test can build the same world with and without
    // shadows and compare the two. With the default boneAlign of 1, joint palettes need no padding
    // between them.
    DrawList Build(bool shadows = true, int boneAlign = 1) {
        DrawList list;
        DrawList::Options o;
        o.shadows = shadows;
        o.shadowDistance = 30;
        o.boneAlign = boneAlign;
        list.Build(w, *cam, o);
        return list;
    }
};

// Colours travel with each copy, so boxes of any tint share a batch; a texture or another mesh
// starts a new one.
TEST_F(DrawListTest, CopiesOfOneMeshAndTextureAreOneBatch) {
    auto* wood = Assets::Add<Texture>("dl_wood");
    Material* planks = Assets::Add<Material>("dl_planks");
    planks->setMainTexture(wood);
    for (int i = 0; i < 5; ++i) Box("Red", {float(i) - 2, 0, 10}, red);
    Box("Blue", {0, 2, 10}, blue);
    Box("Planks", {0, -2, 10}, planks);
    // The mesh is swapped after Box has returned; this works because the list is only built later
    // and reads the mesh as it is then.
    Box("Ball", {2, 2, 10}, red)->GetComponent<MeshFilter>()->mesh = PrimitiveMesh::Sphere;
    DrawList list = Build(false);
    ASSERT_EQ(list.opaque.size(), 3u);
    int plain = 0, textured = 0;
    for (auto& b : list.opaque) {
        // The sphere's batch matches neither condition, so it shows up only in the batch count of
        // 3 and the instance total: 5 red + 1 blue + 1 planks + 1 sphere = 8.
        if (b.mesh.primitive == PrimitiveMesh::Box && !b.surface.texture) plain = b.instanceCount;
        if (b.surface.texture == wood) textured = b.instanceCount;
    }
    EXPECT_EQ(plain, 6);
    EXPECT_EQ(textured, 1);
    EXPECT_EQ(list.instances.size(), 8u);
}

TEST_F(DrawListTest, WhatTheCameraCannotSeeIsCulledUnlessItsShadowFallsInView) {
    Box("Ahead", {0, 0, 10}, red);
    Box("Far behind", {0, 0, -80}, red);
    Box("Beyond the far plane", {0, 0, 150}, red);
    // Just behind the camera: out of view, but its shadow may reach what the camera sees.
    Box("Behind", {0, 0, -3}, blue);
    GameObject* hidden = Box("Other layer", {0, 0, 12}, red);
    hidden->setLayer(3);
    // Clears bit 3 alone, so layer 3 is skipped and the other layers still draw. The hidden box is
    // not even counted: five boxes exist, but considered is 4.
    cam->cullingMask = ~(1 << 3);
    DrawList list = Build(true);
    EXPECT_EQ(list.visible, 1);
    EXPECT_EQ(list.considered, 4);
    // The two culled are "Far behind" and "Beyond the far plane". "Behind" is neither visible nor
    // culled, because it is kept as a shadow caster: 1 visible + 2 culled + 1 caster only = 4
    // considered.
    EXPECT_EQ(list.culled, 2);
    ASSERT_EQ(list.opaque.size(), 1u);
    EXPECT_EQ(list.opaque[0].instanceCount, 1);
    ASSERT_TRUE(list.shadow.enabled);
    int casters = 0;
    for (auto& b : list.casters) casters += b.instanceCount;
    EXPECT_EQ(casters, 2) << "the box ahead and the one just behind";
    DrawList noShadows = Build(false);
    EXPECT_TRUE(noShadows.casters.empty());
    // With shadows off nothing keeps "Behind" in the list, so it joins the culled ones and the
    // count goes from 2 to 3.
    EXPECT_EQ(noShadows.culled, 3);
}

TEST_F(DrawListTest, BlendedSurfacesAreDrawnBackToFront) {
    // The near pane is created first, so plain creation order would give 5 before 20 and fail the
    // checks below.
    Box("Near glass", {0, 0, 5}, glass);
    Box("Far glass", {0, 0, 20}, glass);
    Box("Wall", {0, 0, 30}, red);
    DrawList list = Build(false);
    ASSERT_EQ(list.transparent.size(), 1u);
    ASSERT_EQ(list.transparent[0].instanceCount, 2);
    // A batch is a run of consecutive entries in list.instances starting at firstInstance, and the
    // order inside the run is the order of drawing. Column 3 of the world matrix holds the
    // position, so its z tells the panes apart.
    const int first = list.transparent[0].firstInstance;
    EXPECT_EQ(list.instances[size_t(first)].world[3].z, 20) << "the far pane first";
    EXPECT_EQ(list.instances[size_t(first) + 1].world[3].z, 5);
    ASSERT_EQ(list.opaque.size(), 1u);
    DrawList shadowed = Build(true);
    // Both panes use the same box mesh, so if they cast shadows they would appear as a batch of
    // more than one copy.
    for (auto& b : shadowed.casters) EXPECT_EQ(b.instanceCount, 1) << "glass casts no shadow";
}

TEST_F(DrawListTest, SkinnedPartsCarryTheirJointsAndBrokenModelsAStandIn) {
    ScopedModelReader reader([](const std::string& path, std::string& bytes, std::string& err) {
        if (path != "models/arm.glb") return err = "file not found", false;
        bytes = test::ArmGlb();
        return true;
    });
    Box("Filler", {0, 0, 10}, red);
    // The arm is listed twice on purpose: two characters with the same mesh and surface must still
    // end up in separate batches.
    for (const char* file : {"models/arm.glb", "models/arm.glb", "models/gone.glb"}) {
        GameObject* go = w.CreateObject(file);
        go->transform()->setPosition({0, 0, 6});
        // The object stays inactive while its components are filled in, so model, node and motions
        // are all set by the time it wakes.
        go->SetActive(false);
        go->AddComponent<Animator>()->motions = {{"Idle", "idle", true, 1, ""}};
        go->GetComponent<Animator>()->states = {"Idle"};
        auto* r = go->AddComponent<ModelRenderer>();
        r->model = file;
        r->node = "arm";
        go->SetActive(true);
    }
    DrawList list = Build(false, 4);
    int skinned = 0, standIns = 0;
    for (auto& b : list.opaque) {
        if (b.flags & kDrawSkinned) {
            ++skinned;
            EXPECT_EQ(b.boneCount, 2);
            // firstBone has to be a multiple of the boneAlign passed to Build, here 4.
            EXPECT_EQ(b.firstBone % 4, 0);
            EXPECT_EQ(b.instanceCount, 1);
        }
        const DrawInstance& inst = list.instances[size_t(b.firstInstance)];
        if (b.mesh.primitive == PrimitiveMesh::Box && inst.color.r < 0.9f) {
            ++standIns;
            EXPECT_NEAR(inst.world[3].y, 0.25f, 1e-5) << "the stand-in rests on the object's origin";
        }
    }
    EXPECT_EQ(skinned, 2) << "one batch per character: each has its own joints";
    EXPECT_EQ(standIns, 1);
    // Each arm has 2 joints: the first palette takes entries 0 and 1, the second starts at 4 and
    // takes 4 and 5, which makes 6 entries. Packed without padding there would be 4.
    EXPECT_EQ(list.bones.size(), 6u) << "the second palette starts at the next multiple of 4";
}

}  // namespace
}  // namespace tabby

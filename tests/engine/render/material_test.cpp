// Materials: properties by name, per-renderer copies and shared assets.
#include <gtest/gtest.h>

#include "engine/core/asset.h"
#include "engine/core/world.h"
#include "engine/render/renderer.h"

namespace tabby::test {
namespace {

TEST(Materials, PropertiesByName) {
    Material m;
    // This shader brings no _EmissionColor of its own, so the property is absent until it is set,
    // and reading it before then gives the all-zero colour instead of failing.
    m.shader = "Custom/None";
    EXPECT_FALSE(m.HasProperty("_EmissionColor"));
    EXPECT_EQ(m.GetColor("_EmissionColor"), Color(0, 0, 0, 0));
    m.SetColor("_EmissionColor", Color::Red());
    m.SetFloat("_Rotation", 90);
    Texture tex;
    m.SetTexture("_EmissionMap", &tex);
    // The offset is stored although no main texture is set: _EmissionMap is a different slot, so
    // mainTexture stays null and the scale keeps its default of 1.
    m.setMainTextureOffset({0.5f, 0});
    EXPECT_TRUE(m.HasProperty("_EmissionColor"));
    EXPECT_TRUE(m.HasProperty("_EmissionMap"));
    EXPECT_EQ(m.GetColor("_EmissionColor"), Color::Red());
    EXPECT_FLOAT_EQ(m.GetFloat("_Rotation"), 90);
    EXPECT_EQ(m.GetTexture("_EmissionMap"), &tex);
    EXPECT_EQ(m.mainTextureOffset(), Vec2(0.5f, 0));
    EXPECT_EQ(m.mainTextureScale(), Vec2(1, 1));
    EXPECT_EQ(m.mainTexture(), nullptr);
    // Names are exact.
    EXPECT_FALSE(m.HasProperty("_emissionColor"));

    // Known shaders report the properties they declare even when the material has set none, and
    // only under the exact declared names.
    Material lit;
    lit.shader = "Lit";
    EXPECT_TRUE(lit.HasProperty("_BaseColor"));
    EXPECT_FALSE(lit.HasProperty("_Color"));
    Material sky;
    sky.shader = "Skybox";
    EXPECT_TRUE(sky.HasProperty("_Rotation"));
}

TEST(Materials, TextureReferenceReadsAsNoneOnceTheTextureIsGone) {
    Material m;
    {
        // The inner block ends the texture's life before the material's, so the material is left
        // holding a reference to something destroyed.
        Texture t;
        m.SetTexture("_MainTex", &t);
        EXPECT_EQ(m.mainTexture(), &t);
    }
    EXPECT_EQ(m.mainTexture(), nullptr);
    // HasProperty tells whether the slot was set, not whether its texture still exists, so it
    // stays true while the texture reads as null.
    EXPECT_TRUE(m.HasProperty("_MainTex"));
}

// Reading sharedMaterial never makes a copy, while the first call of material() does and switches
// that renderer over to it. Renderer b never calls material(), so it shows what happens to the
// asset itself.
TEST(Materials, InstanceOnFirstAccessLeavesTheSharedAssetAlone) {
    World w;
    auto* shared = Assets::Add<Material>("wall_test");
    shared->setColor(Color::White());
    auto* a = w.CreateObject("a")->AddComponent<MeshRenderer>();
    auto* b = w.CreateObject("b")->AddComponent<MeshRenderer>();
    a->materials = {Ref<Material>(shared)};
    b->materials = {Ref<Material>(shared)};

    EXPECT_EQ(a->sharedMaterial(), shared);
    Material* own = a->material();
    EXPECT_NE(own, shared);
    EXPECT_EQ(a->material(), own);            // made once
    EXPECT_EQ(a->sharedMaterial(), own);      // and drawn from now on
    EXPECT_EQ(own->color(), Color::White());  // a copy of the shared properties
    own->setColor(Color::Red());
    EXPECT_EQ(shared->color(), Color::White());
    EXPECT_EQ(b->sharedMaterial()->color(), Color::White());

    // Changing the shared asset changes every renderer still drawing it.
    shared->setColor(Color::Green());
    EXPECT_EQ(b->sharedMaterial()->color(), Color::Green());
    // Renderer a left the shared asset when its copy was made, so turning the asset green does not
    // reach it.
    EXPECT_EQ(a->sharedMaterial()->color(), Color::Red());

    // Assigning a shared material drops the copy.
    a->SetSharedMaterial(shared);
    EXPECT_EQ(a->sharedMaterial(), shared);
    EXPECT_FALSE(a->hasInstance());

    // A renderer without materials still hands out a usable one.
    auto* bare = w.CreateObject("bare")->AddComponent<MeshRenderer>();
    ASSERT_NE(bare->material(), nullptr);
    // The second call of material() must return the same object as the first, or the colour set
    // here would be lost before sharedMaterial is read.
    bare->material()->SetColor("_BaseColor", Color::Black());
    EXPECT_EQ(bare->sharedMaterial()->GetColor("_BaseColor"), Color::Black());
}

TEST(Materials, CopiesOfARendererShareTheAssetNotTheInstance) {
    World w;
    auto* shared = Assets::Add<Material>("floor_test");
    auto* go = w.CreateObject("a");
    auto* r = go->AddComponent<MeshRenderer>();
    r->materials = {Ref<Material>(shared)};
    // Gives the original a red copy of its own before it is cloned, so the clone could pick up
    // either that copy or the asset.
    r->material()->setColor(Color::Red());
    auto* copy = w.Instantiate(go)->GetComponent<MeshRenderer>();
    EXPECT_EQ(copy->sharedMaterial(), shared);
    // With the original gone along with its renderer, the clone must still find its material, so
    // it cannot depend on anything the original owned.
    w.DestroyImmediate(go);
    EXPECT_EQ(copy->sharedMaterial(), shared);
}

}  // namespace
}  // namespace tabby::test

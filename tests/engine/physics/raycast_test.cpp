// Ray casts: nearest and all hits, distance limits, layer masks, moved-by-code colliders.
#include "engine/physics/capsule_collider.h"
#include "engine/physics/mesh_collider.h"
#include "physics_fixture.h"

namespace tabby::test {

// Casts rays at colliders and checks which object is hit, at what distance and in what order. The
// fixture lines up three boxes on the +Z axis, so a ray from the origin meets hidden_ at 2.5,
// near_ at 4.5 and far_ at 9.5. Tests then change layers, positions, sizes or colliders to alter
// the answer, while the other shapes are tried in a World of their own.
class RaycastTest : public PhysicsTest {
protected:
    void SetUp() override {
        PhysicsTest::SetUp();
        near_ = Box("near", {0, 0, 5});
        far_ = Box("far", {0, 0, 10});
        hidden_ = Box("hidden", {0, 0, 3});
        hidden_->setLayer(kIgnoreRaycastLayer);
        world.RunFrames(1);
    }
    GameObject *near_, *far_, *hidden_;
};

TEST_F(RaycastTest, NearestHitSkipsIgnoreRaycastLayerByDefault) {
    RaycastHit hit;
    ASSERT_TRUE(Physics::Raycast(Vec3(0), Vec3(0, 0, 1), hit));
    EXPECT_EQ(hit.gameObject(), near_);
    EXPECT_NEAR(hit.distance, 4.5f, 1e-3f);
    EXPECT_NEAR(hit.point.z, 4.5f, 1e-3f);
    EXPECT_NEAR(hit.normal.z, -1, 1e-3f);
}

TEST_F(RaycastTest, MasksAndDistancesSelectWhatIsHit) {
    far_->setLayer(9);
    struct Case {
        const char* what;
        float dist;
        uint32_t mask;
        const char* expect;
    };
    // A length of 4.0 stops short of near's front at 4.5 and 4.6 reaches it. A ray passes through
    // boxes on layers outside the mask, so layer 9 alone finds far. A null expect means no hit.
    const Case cases[] = {
        {"short ray", 4.0f, LayerMask::kDefaultRaycastLayers, nullptr},
        {"just reaches", 4.6f, LayerMask::kDefaultRaycastLayers, "near"},
        {"everything", 100, LayerMask::kEverything, "hidden"},
        {"only layer 9", 100, LayerMask::Of(9), "far"},
        {"only ignore-raycast", 100, LayerMask::Of(kIgnoreRaycastLayer), "hidden"},
        {"nothing", 100, LayerMask::kNothing, nullptr},
    };
    for (const Case& c : cases) {
        RaycastHit hit;
        bool got = Physics::Raycast(Vec3(0), Vec3(0, 0, 1), hit, c.dist, c.mask);
        EXPECT_EQ(got, c.expect != nullptr) << c.what;
        if (got && c.expect) {
            EXPECT_EQ(hit.gameObject()->name(), c.expect) << c.what;
        }
    }
}

TEST_F(RaycastTest, AllHitsNearestFirstWithinDistance) {
    auto hits = Physics::RaycastAll(Ray{Vec3(0), Vec3(0, 0, 1)}, 100, LayerMask::kEverything);
    ASSERT_EQ(hits.size(), 3u);
    EXPECT_EQ(hits[0].gameObject(), hidden_);
    EXPECT_EQ(hits[1].gameObject(), near_);
    EXPECT_EQ(hits[2].gameObject(), far_);
    // The default mask drops hidden_, and far_ starts at 9.5, past the limit of 7, which leaves
    // near_.
    EXPECT_EQ(Physics::RaycastAll(Ray{Vec3(0), Vec3(0, 0, 1)}, 7).size(), 1u);
}

TEST_F(RaycastTest, SeesCollidersMovedByCodeAtOnceAndNotDisabledOnes) {
    // No frame runs between the move and the cast, so the query itself must see the new position.
    near_->transform()->setPosition({20, 0, 5});
    RaycastHit hit;
    ASSERT_TRUE(Physics::Raycast(Vec3(0), Vec3(0, 0, 1), hit));
    EXPECT_EQ(hit.gameObject(), far_);
    far_->GetComponent<BoxCollider>()->setEnabled(false);
    EXPECT_FALSE(Physics::Raycast(Vec3(0), Vec3(0, 0, 1)));
    // A size change is taken up by the next step.
    far_->GetComponent<BoxCollider>()->setEnabled(true);
    far_->GetComponent<BoxCollider>()->size = {1, 1, 4};
    world.RunFrames(2);
    ASSERT_TRUE(Physics::Raycast(Vec3(0), Vec3(0, 0, 1), hit));
    // Centre 10 minus half the depth of 4 puts the front face at 8.
    EXPECT_NEAR(hit.distance, 8, 1e-3f);
}

TEST_F(RaycastTest, HitsTriggersUnlessAskedNotTo) {
    auto* t = Box("trigger", {0, 0, 1}, Vec3(0.5f), true);
    RaycastHit hit;
    ASSERT_TRUE(Physics::Raycast(Vec3(0), Vec3(0, 0, 1), hit));
    EXPECT_EQ(hit.gameObject(), t);
    // With triggers ignored the ray passes through t and reaches near_; hidden_ is still masked
    // out.
    ASSERT_TRUE(Physics::Raycast(Ray{Vec3(0), Vec3(0, 0, 1)}, hit, 100, LayerMask::kDefaultRaycastLayers,
                                 QueryTriggerInteraction::Ignore));
    EXPECT_EQ(hit.gameObject(), near_);
}

TEST_F(RaycastTest, ShapesOfEveryKindAreHitWhereTheyAre) {
    // Physics::Raycast takes no World, so the checks below hold only if it queries w rather than
    // the fixture's world.
    World w;
    auto make = [&](const char* name, float x) {
        auto* go = w.CreateObject(name);
        go->transform()->setPosition({x, 0, 0});
        return go;
    };
    make("sphere", 0)->AddComponent<SphereCollider>()->radius = 1;
    auto* cap = make("capsule", 10)->AddComponent<CapsuleCollider>();
    cap->radius = 0.5f;
    cap->height = 4;
    auto* plane = make("plane", 20);
    auto* mf = plane->AddComponent<MeshFilter>();
    mf->mesh = PrimitiveMesh::Plane;
    mf->size = {4, 1, 4};
    // The collider is given no mesh here; its shape has to come from the MeshFilter.
    plane->AddComponent<MeshCollider>();
    struct Case {
        float x;
        float expectTop;
    };
    // Shapes are centred at y = 0: the sphere tops out at its radius 1, the capsule at half its
    // full height, 4 / 2 = 2, and the flat plane at 0.
    for (Case c : {Case{0, 1}, Case{10, 2}, Case{20, 0}}) {
        RaycastHit hit;
        ASSERT_TRUE(Physics::Raycast(Vec3(c.x, 10, 0), Vec3(0, -1, 0), hit)) << c.x;
        EXPECT_NEAR(hit.point.y, c.expectTop, 0.02f) << c.x;
    }
    EXPECT_NEAR(cap->bounds().extents.y, 2, 1e-4f);
}

}  // namespace tabby::test

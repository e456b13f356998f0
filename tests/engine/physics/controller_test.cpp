// Character controller: blocked by walls, slides along them, grounded on floors.
#include <algorithm>

#include "engine/physics/character_controller.h"
#include "engine/physics/collision.h"
#include "physics_fixture.h"

namespace tabby::test {

class ControllerTest : public PhysicsTest {
protected:
    void SetUp() override {
        PhysicsTest::SetUp();
        Box("floor", {0, -0.5f, 0}, {40, 1, 40});
        Box("wall", {3, 1, 0}, {0.5f, 2, 10});
        cat = world.CreateObject("cat");
        cat->transform()->setPosition({0, 1.01f, 0});
        cc = cat->AddComponent<CharacterController>();
        world.RunFrames(1);
    }
    GameObject* cat;
    CharacterController* cc;
};

TEST_F(ControllerTest, DoesNotPassThroughAWallInOneBigMoveOrManySmallOnes) {
    cc->Move({10, 0, 0});
    EXPECT_LT(cat->transform()->position().x, 2.75f - 0.5f + 0.02f);
    EXPECT_GT(cat->transform()->position().x, 2.0f);
    cat->transform()->setPosition({0, 1.01f, 0});
    for (int i = 0; i < 100; ++i) cc->Move({0.2f, 0, 0});
    EXPECT_LT(cat->transform()->position().x, 2.26f);
    EXPECT_TRUE(cc->collisionFlags() & kCollidedSides);
}

TEST_F(ControllerTest, SlidesAlongAWallAndStandsOnTheFloor) {
    cc->Move({10, -0.1f, 10});
    Vec3 p = cat->transform()->position();
    EXPECT_LT(p.x, 2.26f);
    EXPECT_GT(p.z, 5);  // the sideways part of the move went on
    EXPECT_NEAR(p.y, 1.0f, 0.05f);
    EXPECT_TRUE(cc->isGrounded());
}

TEST_F(ControllerTest, NotGroundedInTheAir) {
    cat->transform()->setPosition({-5, 5, 0});
    cc->Move({0, -0.1f, 0});
    EXPECT_FALSE(cc->isGrounded());
    for (int i = 0; i < 100; ++i) cc->Move({0, -0.2f, 0});
    EXPECT_TRUE(cc->isGrounded());
    EXPECT_NEAR(cat->transform()->position().y, 1.0f, 0.05f);
}

TEST_F(ControllerTest, EntersTriggersWithoutARigidbody) {
    class Count : public Behaviour {
    public:
        int enters = 0;
        void OnTriggerEnter(Collider*) override { ++enters; }
    };
    auto* zone = Box("zone", {-5, 1, 0}, Vec3(2), true);
    auto* n = zone->AddComponent<Count>();
    cc->Move({-5, 0, 0});
    world.RunFrames(2);
    EXPECT_EQ(n->enters, 1);
}

}  // namespace tabby::test

namespace tabby::test {

// Running into something is a collision for both sides: one enter while the controller keeps
// pressing against it or brushes along it, another after it let go and came back. The floor it
// walks on counts once.
TEST_F(ControllerTest, RunningIntoAColliderIsOneCollisionPerContact) {
    class Hits : public Behaviour {
    public:
        std::vector<std::string> names;
        float lastSpeed = 0;
        void OnCollisionEnter(const Collision& c) override {
            names.push_back(c.name());
            lastSpeed = glm::length(c.relativeVelocity);
        }
    };
    GameObject* wall = world.Find("wall");
    wall->setTag("Hurdle");
    auto* catHits = cat->AddComponent<Hits>();
    auto* wallHits = wall->AddComponent<Hits>();
    for (int i = 0; i < 30; ++i) {  // walk into the wall and keep pushing
        cc->Move({0.2f, -0.01f, 0});
        world.RunFrames(1);
    }
    ASSERT_EQ(std::count(catHits->names.begin(), catHits->names.end(), "wall"), 1);
    EXPECT_EQ(std::count(catHits->names.begin(), catHits->names.end(), "floor"), 1);
    ASSERT_EQ(wallHits->names.size(), 1u);
    EXPECT_EQ(wallHits->names[0], "cat");
    EXPECT_GT(wallHits->lastSpeed, 1.0f);
    cc->Move({-1, -0.01f, 0});  // let go for a moment
    world.RunFrames(10);
    for (int i = 0; i < 10; ++i) cc->Move({0.2f, -0.01f, 0});
    EXPECT_EQ(std::count(catHits->names.begin(), catHits->names.end(), "wall"), 2);
    // Brushing along the wall, touching it only every other frame, stays one contact.
    for (int i = 0; i < 20; ++i) {
        cc->Move(i % 2 ? Vec3(0, -0.01f, 0.1f) : Vec3(0.2f, -0.01f, 0.1f));
        world.RunFrames(1);
    }
    EXPECT_EQ(std::count(catHits->names.begin(), catHits->names.end(), "wall"), 2);
}

}  // namespace tabby::test

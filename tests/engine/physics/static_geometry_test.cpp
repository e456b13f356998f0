// Static geometry that code moves, switches off or destroys: a body resting on it wakes and
// falls the next step, and ray casts and bodies meet it where it now is, also in a scene large
// enough that the broadphase trees are rebuilt after the load.
#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include "physics_fixture.h"

namespace tabby::test {

struct FloorChange {
    const char* name;
    std::function<void(World&, GameObject*)> apply;
    float restY;  // where the crate's centre comes to rest afterwards (NaN: it keeps falling)
};
void PrintTo(const FloorChange& c, std::ostream* os) { *os << c.name; }

constexpr float kFalls = NAN;

class RestingOnStatic : public PhysicsTest, public ::testing::WithParamInterface<FloorChange> {};

TEST_P(RestingOnStatic, TheCrateWakesTheStepAfterItsFloorChanges) {
    GameObject* floor = Box("floor", {0, -0.5f, 0}, {4, 1, 4});
    GameObject* crate = Box("crate", {0, 0.5f, 0});
    Rigidbody* rb = Body(crate, true);
    world.RunSeconds(4);
    ASSERT_TRUE(rb->IsSleeping());
    ASSERT_NEAR(crate->transform()->position().y, 0.5f, 0.02f);

    GetParam().apply(world, floor);
    world.RunSeconds(0.1);
    EXPECT_FALSE(rb->IsSleeping());
    EXPECT_LT(crate->transform()->position().y, 0.45f);  // falling
    world.RunSeconds(2);
    if (!std::isnan(GetParam().restY))
        EXPECT_NEAR(crate->transform()->position().y, GetParam().restY, 0.05f);
    else
        EXPECT_LT(crate->transform()->position().y, -5);
}

INSTANTIATE_TEST_SUITE_P(
    Changes, RestingOnStatic,
    ::testing::Values(FloorChange{"moved_down",
                                  [](World&, GameObject* f) {
                                      f->transform()->setPosition({0, -1.5f, 0});
                                  },
                                  -0.5f},
                      FloorChange{"parent_moved_down",
                                  [](World& w, GameObject* f) {
                                      GameObject* base = w.CreateObject("base");
                                      f->transform()->SetParent(base->transform());
                                      base->transform()->setPosition({0, -1, 0});
                                  },
                                  -0.5f},
                      FloorChange{"collider_switched_off",
                                  [](World&, GameObject* f) { f->GetComponent<BoxCollider>()->setEnabled(false); },
                                  kFalls},
                      FloorChange{"made_a_trigger",
                                  [](World&, GameObject* f) { f->GetComponent<BoxCollider>()->isTrigger = true; },
                                  kFalls},
                      FloorChange{"destroyed", [](World& w, GameObject* f) { w.Destroy(f); }, kFalls}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(PhysicsTest, InATownOfStaticsMovedOnesAreMetWhereTheyAreNow) {
    // A town laid out in rows, enough to have the broadphase trees rebuilt after it loads.
    std::vector<GameObject*> posts;
    for (int i = 0; i < 1200; ++i)
        posts.push_back(Box("post", {float(i % 40) * 3, 0.5f, float(i / 40) * 3}, {0.5f, 1, 0.5f}));
    world.RunSeconds(0.2);
    RaycastHit hit;
    for (int i : {0, 39, 617, 1199}) {  // every part of the grid is still found
        const Vec3 at = posts[size_t(i)]->transform()->position();
        ASSERT_TRUE(Physics::Raycast(at + Vec3(0, 5, 0), {0, -1, 0}, hit, 10)) << i;
        EXPECT_EQ(hit.gameObject(), posts[size_t(i)]);
    }

    // A post moved by code is hit where it went, at once and after the next step, and not where
    // it was; a ball rolling towards its new place stops against it.
    GameObject* moved = posts[617];
    const Vec3 was = moved->transform()->position();
    moved->transform()->setPosition({200, 0.5f, 0});
    EXPECT_TRUE(Physics::Raycast({200, 5, 0}, {0, -1, 0}, hit, 10));
    world.RunSeconds(0.02);
    ASSERT_TRUE(Physics::Raycast({200, 5, 0}, {0, -1, 0}, hit, 10));
    EXPECT_EQ(hit.gameObject(), moved);
    EXPECT_FALSE(Physics::Raycast(was + Vec3(0, 5, 0), {0, -1, 0}, hit, 10));

    GameObject* ball = world.CreateObject("ball");
    ball->transform()->setPosition({195, 0.5f, 0});
    ball->AddComponent<SphereCollider>()->radius = 0.3f;
    Body(ball)->setVelocity({5, 0, 0});
    world.RunSeconds(2);
    EXPECT_LT(ball->transform()->position().x, 200 - 0.25f - 0.3f + 0.05f);
}

}  // namespace tabby::test

// Navigation: baking from static colliders, agents reaching destinations, stopping distance,
// remaining distance, stop and warp, agents going around walls, and a crowd that grows.
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/world.h"
#include "engine/nav/nav_mesh_agent.h"
#include "engine/nav/nav_mesh_surface.h"
#include "engine/nav/nav_world.h"
#include "engine/physics/box_collider.h"

namespace tabby::test {

// Builds a small level for each test and checks how a baked navigation mesh and its agents behave
// in it. SetUp lays a floor, a wall and a surface object, and the bake happens in the first frame,
// so most tests run one frame before they give an agent a destination. They then advance the world
// in simulated time and compare positions with the goal. Two tests use a World of their own
// without a surface and call Bake by hand, to cover agents older than the mesh and a bake with
// nothing to work on.
class NavTest : public ::testing::Test {
protected:
    // The floor's centre at -0.5 plus half its height puts the walking surface at y = 0. The wall
    // covers z from -6 to 6 while the floor reaches 10 each way, which leaves a 4 m gap at each
    // end.
    void SetUp() override {
        SetLogToStderr(false);
        Box("floor", {0, -0.5f, 0}, {20, 1, 20});
        Box("wall", {0, 1, 0}, {1, 2, 12});  // a wall across the middle, open at both ends
        world.CreateObject("surface")->AddComponent<NavMeshSurface>();
    }
    void TearDown() override { SetLogToStderr(true); }
    GameObject* Box(const char* name, Vec3 pos, Vec3 size) {
        auto* go = world.CreateObject(name);
        go->transform()->setPosition(pos);
        go->AddComponent<BoxCollider>()->size = size;
        return go;
    }
    NavMeshAgent* Agent(const char* name, Vec3 pos) {
        auto* go = world.CreateObject(name);
        go->transform()->setPosition(pos);
        return go->AddComponent<NavMeshAgent>();
    }
    // Runs until the agent has arrived (no pending path, within its stopping distance).
    void RunUntilArrived(NavMeshAgent* a, double maxSeconds) {
        // Running out of time is not a failure here: the loop just ends, so callers must check the
        // final position themselves.
        for (double t = 0; t < maxSeconds; t += 0.1) {
            world.RunSeconds(0.1);
            // A pending path never counts as arrival, whatever the remaining distance reads. The
            // extra 0.06 accepts an agent that comes to rest slightly short.
            if (!a->pathPending() && a->remainingDistance() <= a->stoppingDistance + 0.06f) return;
        }
    }
    World world;
};

TEST_F(NavTest, SurfaceBakesWalkableFloorOnStart) {
    world.RunFrames(1);
    auto* nav = world.FindSystem<NavWorld>();
    ASSERT_NE(nav, nullptr);
    ASSERT_TRUE(nav->hasMesh());
    EXPECT_GT(nav->polygonCount(), 0);
    Vec3 p;
    EXPECT_TRUE(nav->SamplePosition({5, 0, 5}, p));
    EXPECT_NEAR(p.y, 0, 0.2f);
    // The search range of 0.3 cannot reach the floor 2 m below, so a hit could only come from a
    // polygon on the wall itself.
    EXPECT_FALSE(nav->SamplePosition({0, 2, 0}, p, 0.3f));  // the wall top is too narrow to walk
}

TEST_F(NavTest, AgentGoesAroundTheWallAndReachesItsDestination) {
    auto* a = Agent("dog", {-5, 0, 0});
    world.RunFrames(1);
    ASSERT_TRUE(a->isOnNavMesh());
    ASSERT_TRUE(a->SetDestination({5, 0, 0}));
    EXPECT_TRUE(a->pathPending());
    // The request is still pending right after SetDestination, so frames must pass before the
    // remaining distance is read. Round the wall's corners the way is about 7.5 + 1 + 7.5 = 16 m,
    // which lies between the two limits below.
    world.RunFrames(2);
    // The path bends round the wall's end: longer than the straight 10 m.
    EXPECT_GT(a->remainingDistance(), 12.0f);
    EXPECT_LT(a->remainingDistance(), 20.0f);
    RunUntilArrived(a, 20);
    // RunUntilArrived returns as soon as the agent is close enough; the extra half second lets it
    // settle before its speed is checked.
    world.RunSeconds(0.5);
    Vec3 p = a->transform()->position();
    EXPECT_NEAR(p.x, 5, 0.1f);
    EXPECT_NEAR(p.z, 0, 0.1f);
    EXPECT_LT(a->remainingDistance(), 0.06f);
    EXPECT_LT(glm::length(a->velocity()), 0.01f);
}

TEST_F(NavTest, StopsAtItsStoppingDistanceWithOrWithoutBraking) {
    for (bool braking : {true, false}) {
        SCOPED_TRACE(braking);
        // At z = -8 the line passes the wall's end at z = -6, so the route is a straight 10 m and
        // the agent should halt near x = 3.
        auto* a = Agent(braking ? "brakes" : "coasts", {-5, 0, -8});
        a->stoppingDistance = 2;
        a->autoBraking = braking;
        world.RunFrames(1);
        a->SetDestination({5, 0, -8});
        RunUntilArrived(a, 10);
        world.RunSeconds(1);  // and it stays there
        float left = glm::length(a->transform()->position() - Vec3(5, 0, -8));
        EXPECT_NEAR(left, 2, 0.25f);
        EXPECT_NEAR(a->remainingDistance(), left, 0.1f);
        EXPECT_FALSE(a->pathPending());
        // Both rounds use the same start and goal, so the first agent would otherwise stand in the
        // second one's way.
        a->gameObject()->SetActive(false);
    }
}

TEST_F(NavTest, StopHoldsTheAgentAndResumeGoesOn) {
    auto* a = Agent("cat", {-5, 0, -8});
    world.RunFrames(1);
    a->SetDestination({5, 0, -8});
    world.RunSeconds(0.5);
    a->Stop();
    world.RunSeconds(0.5);  // braking
    Vec3 held = a->transform()->position();
    world.RunSeconds(1);
    EXPECT_LT(glm::length(a->transform()->position() - held), 0.01f);
    a->Resume();
    // No new SetDestination is given: the goal set before Stop has to survive it.
    RunUntilArrived(a, 10);
    EXPECT_NEAR(a->transform()->position().x, 5, 0.1f);
}

TEST_F(NavTest, WarpMovesAtOnceAndRefusesBadPositions) {
    LogCapture log;
    auto* a = Agent("cat", {-5, 0, 0});
    world.RunFrames(1);
    EXPECT_TRUE(a->Warp({6, 0, 6}));
    EXPECT_NEAR(a->transform()->position().x, 6, 0.05f);
    EXPECT_FALSE(a->Warp({std::nanf(""), 0, 0}));
    EXPECT_FALSE(a->SetDestination({0, std::nanf(""), 0}));
    // The floor ends 10 m from the centre, so no mesh lies anywhere near this point.
    EXPECT_FALSE(a->Warp({100, 0, 100}));  // far off the mesh
    EXPECT_TRUE(log.contains(LogLevel::Error, "not a finite"));
    EXPECT_TRUE(log.contains(LogLevel::Error, "not near the navigation mesh"));
    world.RunFrames(5);  // the agent off the mesh does nothing, and nothing breaks
}

TEST_F(NavTest, AgentMadeBeforeTheBakeTakesItsDestinationWhenTheMeshExists) {
    World w;
    SetLogToStderr(false);
    auto* floor = w.CreateObject("floor");
    floor->transform()->setPosition({0, -0.5f, 0});
    floor->AddComponent<BoxCollider>()->size = {10, 1, 10};
    auto* go = w.CreateObject("dog");
    go->transform()->setPosition({-3, 0, 0});
    auto* a = go->AddComponent<NavMeshAgent>();
    // Without a mesh the call returns false, yet the destination is kept and shows as pending.
    // After the bake the agent must set off without being asked again.
    EXPECT_FALSE(a->SetDestination({3, 0, 0}));
    EXPECT_TRUE(a->pathPending());
    ASSERT_TRUE(w.GetSystem<NavWorld>()->Bake());
    // Allows at most 60 x 0.1 = 6 simulated seconds and ends early once the agent is within 0.1 m
    // of the goal.
    for (int i = 0; i < 60 && glm::length(go->transform()->position() - Vec3(3, 0, 0)) > 0.1f; ++i) w.RunSeconds(0.1);
    EXPECT_NEAR(go->transform()->position().x, 3, 0.1f);
}

TEST_F(NavTest, CrowdGrowsPastItsFirstSizeAndAWalkerKeepsItsPlaceAndGoal) {
    LogCapture log;
    auto* walker = Agent("cat", {-5, 0, -8});
    world.RunFrames(1);
    ASSERT_TRUE(walker->SetDestination({-5, 0, 8}));
    world.RunSeconds(1);
    const Vec3 before = walker->transform()->position();
    ASSERT_GT(before.z, -7.5f);  // under way
    // Three hundred more, parked on the other side of the wall: the crowd grows.
    std::vector<NavMeshAgent*> parked;
    for (int i = 0; i < 300; ++i) {
        // Twenty columns 0.4 m apart and fifteen rows 0.6 m apart fill x from 1.5 to 9.1 and z
        // from -9 to -0.6, all on the floor and clear of the wall.
        auto* a = Agent("npc", {1.5f + float(i % 20) * 0.4f, 0, -9 + float(i / 20) * 0.6f});
        // A radius of 0.1 leaves 0.2 m free between neighbours in a row.
        a->radius = 0.1f;
        parked.push_back(a);
    }
    EXPECT_FALSE(log.contains(LogLevel::Error, "too many agents"));
    for (auto* a : parked) EXPECT_TRUE(a->isOnNavMesh());
    // No frame has run since the position was noted, so adding agents must not by itself shift the
    // walker.
    EXPECT_LT(glm::length(walker->transform()->position() - before), 0.01f);
    world.RunFrames(1);
    EXPECT_LT(glm::length(walker->transform()->position() - before), 0.2f);  // no jump, no stop
    // The walker still heads for the goal it was given before the crowd grew.
    RunUntilArrived(walker, 20);
    EXPECT_NEAR(walker->transform()->position().z, 8, 0.1f);
    // A parked agent sent somewhere walks there in the grown crowd.
    ASSERT_TRUE(parked.front()->SetDestination({-3, 0, -9}));
    RunUntilArrived(parked.front(), 20);
    EXPECT_NEAR(parked.front()->transform()->position().x, -3, 0.1f);
}

TEST_F(NavTest, BakeWithoutGeometryIsReported) {
    World w;
    LogCapture log;
    EXPECT_FALSE(w.GetSystem<NavWorld>()->Bake());
    EXPECT_TRUE(log.contains(LogLevel::Error, "navigation mesh not baked"));
}

}  // namespace tabby::test

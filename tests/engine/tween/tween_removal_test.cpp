// A running tween of a transform's placement is stepped from the system's own record of the
// target, without looking at the object. Every way the object can be freed must end the tween
// before a frame writes there again: a transform made afterwards may take the same memory.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <ostream>
#include <vector>

#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/scene_manager.h"
#include "engine/core/world.h"
#include "engine/tween/tween_system.h"
#include "engine/tween/tweens.h"

namespace tabby {
namespace {

const Vec3 kPinned{7, 7, 7};

struct RemovalFixture {
    World w;
    GameObject* parent = nullptr;
    GameObject* go = nullptr;
    Tween tw;
    Tween earlier, later;  // short tweens before and after `tw` in the system's list
    GameObject* fresh[2] = {nullptr, nullptr};

    // Objects made after the removal, where the freed transforms (the target's and its
    // parent's) may have been.
    void MakeFresh() {
        for (auto*& o : fresh) {
            o = w.CreateObject("fresh");
            o->transform()->setLocalPosition(kPinned);
        }
    }
};

struct RemovalCase {
    const char* name;
    bool inScene;  // the animated object belongs to scene 1, loaded additively
    void (*remove)(RemovalFixture& f);
};
void PrintTo(const RemovalCase& c, std::ostream* os) { *os << c.name; }

// Ends the earlier or later tween with a callback that frees the target at once and makes the
// fresh object, all inside the frame's pass over the tweens.
void RemoveFromCallback(RemovalFixture& f, Tween& host) {
    host.OnComplete([&f] {
        f.w.DestroyImmediate(f.parent);
        f.MakeFresh();
    });
    f.w.RunFrames(30);  // the host ends after 0.25 s
}

const RemovalCase kRemovalCases[] = {
    {"destroyed, removed at the end of the frame", false,
     [](RemovalFixture& f) {
         f.w.Destroy(f.go);
         f.w.RunFrames(1);
         f.MakeFresh();
     }},
    {"destroyed at once between frames", false,
     [](RemovalFixture& f) {
         f.w.DestroyImmediate(f.go);
         f.MakeFresh();
     }},
    {"destroyed at once before thousands of other removals", false,
     [](RemovalFixture& f) {
         std::vector<GameObject*> others;
         for (int i = 0; i < 5000; ++i) others.push_back(f.w.CreateObject("other"));
         f.w.DestroyImmediate(f.go);
         for (auto* o : others) f.w.DestroyImmediate(o);
         f.MakeFresh();
     }},
    {"its parent destroyed at once", false,
     [](RemovalFixture& f) {
         f.w.DestroyImmediate(f.parent);
         f.MakeFresh();
     }},
    {"its scene replaced by a single load", true,
     [](RemovalFixture& f) {
         ASSERT_TRUE(f.w.scenes().LoadSceneNow(2));
         f.MakeFresh();
     }},
    {"its additive scene unloaded", true,
     [](RemovalFixture& f) {
         f.w.scenes().UnloadScene(1);
         f.MakeFresh();
     }},
    {"removed by a callback earlier in the same pass", false,
     [](RemovalFixture& f) { RemoveFromCallback(f, f.earlier); }},
    {"removed by a callback later in the same pass", false, [](RemovalFixture& f) { RemoveFromCallback(f, f.later); }},
};

struct TweenTargetRemoval : ::testing::TestWithParam<RemovalCase> {};

TEST_P(TweenTargetRemoval, EndsTheTweenAndNeverWritesWhereTheTargetWas) {
    const RemovalCase& c = GetParam();
    LogCapture log;
    RemovalFixture f;
    GameObject* host = nullptr;
    f.w.scenes().Register(0, "main", [](World&) { return true; });
    f.w.scenes().Register(1, "props", [&f, &host](World& w) {
        host = w.CreateObject("props");
        return true;
    });
    f.w.scenes().Register(2, "next", [](World&) { return true; });
    ASSERT_TRUE(f.w.scenes().LoadSceneNow(0));
    if (c.inScene) {
        ASSERT_TRUE(f.w.scenes().LoadSceneNow(1, LoadSceneMode::Additive));
    }
    f.parent = c.inScene ? host : f.w.CreateObject("parent");
    GameObject* other = f.w.CreateObject("other");
    f.earlier = TweenLocalMove(other->transform(), {1, 0, 0}, 0.25f);
    f.go = f.w.CreateObject("animated", f.parent->transform());
    f.tw = TweenLocalMove(f.go->transform(), {5, 0, 0}, 1).SetLoops(-1, LoopType::Yoyo);
    f.later = TweenLocalMove(other->transform(), {2, 0, 0}, 0.25f);
    f.w.RunFrames(3);
    auto* sys = TweenSystem::Of(&f.w);
    // In the fast lane: its slot was last brought up to date when it joined.
    ASSERT_LT(sys->SlotOf(f.tw)->position + 1e-6, f.tw.Elapsed());

    c.remove(f);
    ASSERT_NE(f.fresh[1], nullptr);
    f.w.RunFrames(5);
    EXPECT_FALSE(f.tw.IsActive());
    for (auto* o : f.fresh) EXPECT_EQ(o->transform()->localPosition(), kPinned);
    EXPECT_TRUE(log.lines().empty());
}

INSTANTIATE_TEST_SUITE_P(Paths, TweenTargetRemoval, ::testing::ValuesIn(kRemovalCases));

TEST(TweenTargetLife, DestroyingTheTransformAloneIsRefusedAndTheTweenRunsOn) {
    World w;
    GameObject* go = w.CreateObject("animated");
    Tween tw = TweenLocalMove(go->transform(), {5, 0, 0}, 1).SetLoops(-1, LoopType::Yoyo);
    w.RunFrames(3);
    const float before = go->transform()->localPosition().x;
    w.Destroy(go->transform());
    w.RunFrames(3);
    EXPECT_TRUE(tw.IsActive());
    EXPECT_GT(go->transform()->localPosition().x, before);
}

TEST(TweenTargetLife, AnObjectOutsideAnyWorldIsFreedWithoutWrites) {
    World w;
    auto loose = std::make_unique<GameObject>();
    Tween tw = TweenLocalMove(loose->transform(), {5, 0, 0}, 1).SetLoops(-1, LoopType::Yoyo);
    w.RunFrames(3);
    EXPECT_GT(loose->transform()->localPosition().x, 0);
    loose.reset();  // no world hears of it: only the object's own life token says it is gone
    auto fresh = std::make_unique<GameObject>();
    fresh->transform()->setLocalPosition(kPinned);
    w.RunFrames(3);
    EXPECT_FALSE(tw.IsActive());
    EXPECT_EQ(fresh->transform()->localPosition(), kPinned);
}

TEST(TweenTargetLife, AWorldTornDownWithRunningTweensLeavesInertHandles) {
    Tween tw;
    {
        World other;
        for (int i = 0; i < 20; ++i)
            tw = TweenLocalMove(other.CreateObject("o")->transform(), {1, 2, 3}, 1).SetLoops(-1, LoopType::Yoyo);
        other.RunFrames(3);
        EXPECT_TRUE(tw.IsActive());
    }
    EXPECT_FALSE(tw.IsActive());
    tw.Complete();
    EXPECT_EQ(tw.Elapsed(), 0);
}

}  // namespace
}  // namespace tabby

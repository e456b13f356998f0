/*
 * Runs tweens in a World stepped frame by frame, sixty frames to the second, and checks the values
 * they write, the callbacks they fire and the state of their handles. A test typically starts
 * tweens through the free functions, steps the world to a chosen moment, then reads the transform
 * or counters back. Linear easing is set where a value is checked part-way, so the expected number
 * is plain proportion. Later tests cover handles that outlast their tween or world, targets that
 * are killed or destroyed, and callbacks that change the set of tweens while it is being stepped.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/world.h"
#include "engine/render/material.h"
#include "engine/tween/tween_system.h"
#include "engine/tween/tweens.h"

namespace tabby {
namespace {

// Members initialise in declaration order, and each one here is built from the one before, so `w`
// must stay first and `t` last.
struct TweenTest : ::testing::Test {
    World w;
    GameObject* go = w.CreateObject("thing");
    Transform* t = go->transform();
};

//--- Timing on both clocks.

TEST_F(TweenTest, GameTimeTweenEndsExactlyAfterItsDurationAndCompletesOnce) {
    int completes = 0, starts = 0;
    TweenLocalMove(t, {10, 0, 0}, 1).SetEase(Ease::Linear).OnStart([&] { ++starts; }).OnComplete([&] { ++completes; });
    w.RunFrames(30);
    EXPECT_NEAR(t->localPosition().x, 5, 1e-3);
    EXPECT_EQ(starts, 1);
    // Frame 59 of 60: the value must still be short of 10 and the completion callback silent,
    // which pins the end to the very next frame.
    w.RunFrames(29);
    EXPECT_EQ(completes, 0);
    EXPECT_LT(t->localPosition().x, 10);
    w.RunFrames(1);
    EXPECT_EQ(completes, 1);
    EXPECT_FLOAT_EQ(t->localPosition().x, 10);
    // Half a second more shows that an ended tween does not fire its completion again.
    w.RunFrames(30);
    EXPECT_EQ(completes, 1);
}

// Running tweens store their positions directly only when every frame's value is sure to be
// finite: near the float range's end an overshooting ease would reach infinity, and the
// position must keep its last finite value as the setter keeps it.
TEST_F(TweenTest, APositionNearTheFloatRangesEndNeverBecomesInfinite) {
    t->setLocalPosition({3e38f, 0, 0});
    // The float maximum is about 3.4028e38, so going past the target by under one percent of the
    // 0.4e38 distance is already too much.
    TweenLocalMove(t, {3.4e38f, 0, 0}, 1).SetEase(Ease::OutBack).SetLoops(-1, LoopType::Yoyo);
    for (int frame = 0; frame < 90; ++frame) {
        // Single steps, because a value that was infinite for just one frame would be missed by a
        // check at the end.
        w.RunFrames(1);
        ASSERT_TRUE(std::isfinite(t->localPosition().x)) << "frame " << frame;
    }
}

// The whole run is 90 frames: 30 of delay, then 60 of movement.
TEST_F(TweenTest, DelayHoldsTheStartAndTheStartValueIsReadWhenTheDelayEnds) {
    Tween tw = TweenLocalMoveX(t, 10, 1).SetDelay(0.5f).SetEase(Ease::Linear);
    w.RunFrames(15);  // 0.25 s: still waiting; a move made meanwhile becomes the start
    t->setLocalPosition({4, 7, 0});
    w.RunFrames(15);  // delay over
    EXPECT_TRUE(tw.IsActive());
    w.RunFrames(30);  // half-way from 4 to 10; y untouched by an x-only tween
    EXPECT_NEAR(t->localPosition().x, 7, 1e-3);
    EXPECT_FLOAT_EQ(t->localPosition().y, 7);
    w.RunFrames(30);
    EXPECT_FLOAT_EQ(t->localPosition().x, 10);
    EXPECT_FALSE(tw.IsActive());
}

TEST_F(TweenTest, RealTimeTweenRunsAtTimeScaleZeroAndGameTimeTweenStands) {
    GameObject* other = w.CreateObject("other");
    w.clock().timeScale = 0;
    bool realDone = false;
    TweenLocalMoveY(t, -500, 1).SetEase(Ease::Linear).SetUpdate(true).OnComplete([&] { realDone = true; });
    TweenLocalMoveY(other->transform(), -500, 1).SetEase(Ease::Linear);
    // Real time still advances at scale zero, so this second finishes the first tween and leaves
    // the second at its start.
    w.RunSeconds(1);
    EXPECT_TRUE(realDone);
    EXPECT_FLOAT_EQ(t->localPosition().y, -500);
    EXPECT_FLOAT_EQ(other->transform()->localPosition().y, 0);
    w.clock().timeScale = 0.5;  // game time now runs at half speed
    // One real second is now half a second of game time, hence half of the -500 in the check
    // below.
    w.RunSeconds(1);
    EXPECT_NEAR(other->transform()->localPosition().y, -250, 1e-2);
}

// A tween made inside a frame (in Update) counts from the clock of that frame.
struct StartsTween : Behaviour {
    // Update runs every frame, so without this flag a new tween would start on each frame after
    // 0.5 s.
    bool made = false;
    // Set by the test after adding the component and before the first frame; the callback writes
    // through it unchecked.
    float* doneAt = nullptr;
    void Update() override {
        if (made || Time::time() < 0.5f) return;
        made = true;
        // Copying the pointer lets the callback capture it alone and not depend on the component
        // through `this`.
        float* out = doneAt;
        TweenScale(transform(), 3.0f, 1).OnComplete([out] { *out = Time::time(); });
    }
    TABBY_COMPONENT(StartsTween)
};

TEST_F(TweenTest, TweenMadeInUpdateEndsDurationAfterThatFrame) {
    float doneAt = -1;
    auto* c = go->AddComponent<StartsTween>();
    c->doneAt = &doneAt;
    w.RunSeconds(2);
    // Made at 0.5 s and lasting 1 s. The tolerance is far below one frame (about 0.0167 s), so
    // starting or ending a frame off would fail.
    EXPECT_NEAR(doneAt, 1.5f, 1e-4);
    EXPECT_FLOAT_EQ(t->localScale().z, 3);
}

//--- Loops.

TEST_F(TweenTest, LoopKindsRestartYoyoIncremental) {
    struct Case {
        LoopType type;
        float atOneAndHalf;  // value 1.5 s into loops of 1 s from 0 to 10, linear
        float atEnd;         // after 3 loops
    } cases[] = {{LoopType::Restart, 5, 10}, {LoopType::Yoyo, 5, 10}, {LoopType::Incremental, 15, 30}};
    for (auto& c : cases) {
        SCOPED_TRACE(int(c.type));
        // A new object for each kind, so every case starts from x = 0.
        GameObject* o = w.CreateObject("looper");
        int steps = 0, completes = 0;
        TweenLocalMoveX(o->transform(), 10, 1)
            .SetEase(Ease::Linear)
            .SetLoops(3, c.type)
            .OnStepComplete([&] { ++steps; })
            .OnComplete([&] { ++completes; });
        w.RunFrames(90);
        EXPECT_NEAR(o->transform()->localPosition().x, c.atOneAndHalf, 1e-3);
        w.RunFrames(30);  // exactly 2 s: restart is back at the start, yoyo at the start end
        float at2 = o->transform()->localPosition().x;
        EXPECT_NEAR(at2, c.type == LoopType::Incremental ? 20 : 0, 1e-3);
        w.RunFrames(60);
        // An odd count leaves yoyo at the far end, since its third loop runs forward again;
        // incremental has added 10 three times.
        EXPECT_FLOAT_EQ(o->transform()->localPosition().x, c.atEnd);
        // The last loop counts as a step too, besides firing the completion.
        EXPECT_EQ(steps, 3);
        EXPECT_EQ(completes, 1);
    }
}

TEST_F(TweenTest, YoyoWithAnEvenCountEndsAtTheStart) {
    t->setLocalEulerAngles({0, 0, -15});
    bool done = false;
    // A wiggle: ten 0.075 s swings to +15 and back.
    TweenLocalRotate(t, {0, 0, 15}, 0.075f).SetLoops(10, LoopType::Yoyo).OnComplete([&] { done = true; });
    // Together with the next line this runs 0.85 s, past the 0.75 s that ten swings take.
    w.RunFrames(3);
    w.RunSeconds(0.8);
    EXPECT_TRUE(done);
    // Compared as an angle difference, because -15 and 345 are the same rotation.
    EXPECT_NEAR(DeltaAngle(t->localEulerAngles().z, -15), 0, 1e-3);
}

TEST_F(TweenTest, ForeverLoopNeverCompletes) {
    bool done = false;
    Tween tw = TweenScale(t, 1.1f, 1).SetLoops(-1, LoopType::Yoyo).OnComplete([&] { done = true; });
    // Stopping a quarter into the 31st loop, which runs forward, keeps the loop count off a
    // boundary and the scale strictly between 1 and 1.1.
    w.RunSeconds(30.25);
    EXPECT_FALSE(done);
    EXPECT_TRUE(tw.IsPlaying());
    EXPECT_EQ(tw.CompletedLoops(), 30);
    EXPECT_GT(t->localScale().x, 1.0f);
    EXPECT_LT(t->localScale().x, 1.1f);
}

//--- Kill and complete.

TEST_F(TweenTest, KillStopsInPlaceWithoutCallbacksAndCompleteJumpsToTheEnd) {
    GameObject* o2 = w.CreateObject("b");
    int done1 = 0, done2 = 0;
    Tween a = TweenLocalMoveX(t, 10, 1).SetEase(Ease::Linear).OnComplete([&] { ++done1; });
    Tween b = TweenLocalMoveX(o2->transform(), 10, 1).SetEase(Ease::Linear).OnComplete([&] { ++done2; });
    w.RunFrames(30);
    a.Kill();
    b.Complete();
    EXPECT_FALSE(a.IsActive());
    EXPECT_FALSE(b.IsActive());
    EXPECT_NEAR(t->localPosition().x, 5, 1e-3);
    EXPECT_FLOAT_EQ(o2->transform()->localPosition().x, 10);
    // Runs well past the time both tweens would have ended, so a late callback or a further move
    // would show.
    w.RunFrames(60);
    EXPECT_EQ(done1, 0);
    EXPECT_EQ(done2, 1);
    EXPECT_NEAR(t->localPosition().x, 5, 1e-3);
    // Calls on ended handles do nothing.
    a.Complete();
    b.Kill(true);
    a.SetDelay(3).OnComplete([&] { ++done1; });
    EXPECT_EQ(done1, 0);
    EXPECT_EQ(done2, 1);
}

TEST_F(TweenTest, CompletingAForeverYoyoEndsAfterItsCurrentLoop) {
    bool done = false;
    Tween tw =
        TweenLocalMoveX(t, 10, 1).SetEase(Ease::Linear).SetLoops(-1, LoopType::Yoyo).OnComplete([&] { done = true; });
    w.RunFrames(90);  // in the second loop, going back
    tw.Complete();
    EXPECT_TRUE(done);
    // The second loop runs from 10 back to 0, so completing it lands on 0; finishing at the
    // forward end would give 10.
    EXPECT_FLOAT_EQ(t->localPosition().x, 0);
}

TEST_F(TweenTest, StaleHandleDoesNotReachTheTweenThatReusedItsSlot) {
    Tween old = TweenLocalMoveX(t, 1, 0.1f);
    w.RunSeconds(0.5);
    ASSERT_FALSE(old.IsActive());
    // The first tween has ended, so this one may take over its slot. Killing or pausing through
    // the old handle must then leave it playing.
    Tween fresh = TweenLocalMoveX(t, 5, 1);
    old.Kill();
    old.Pause();
    EXPECT_TRUE(fresh.IsPlaying());
}

TEST_F(TweenTest, HandleOutlivesItsWorld) {
    Tween tw;
    {
        // Torn down at the closing brace with its 5 s tween still running, while the handle
        // declared outside lives on.
        World other;
        GameObject* o = other.CreateObject("o");
        tw = TweenLocalMoveX(o->transform(), 1, 5);
        EXPECT_TRUE(tw.IsActive());
    }
    EXPECT_FALSE(tw.IsActive());
    tw.Kill();
    tw.Complete();
}

//--- Targets.

TEST_F(TweenTest, KillTweensOfStopsOnlyThatTargetsTweensAndSequences) {
    GameObject* other = w.CreateObject("other");
    TweenLocalMoveX(t, 10, 1);
    TweenScale(t, 2.0f, 1);
    Sequence s = NewSequence();
    s.Append(TweenLocalMoveY(other->transform(), 3, 1)).Append(TweenLocalMoveY(t, 3, 1));
    Tween keep = TweenLocalMoveX(other->transform(), 10, 1);
    Tween timer = DelayedCall(1, [] {});
    w.RunFrames(1);
    // Two direct tweens of `t` and one for the sequence, which counts because its second step
    // moves `t`.
    EXPECT_EQ(CountTweensOf(t), 3);
    EXPECT_EQ(KillTweensOf(go), 3);  // the object and its transform are one target
    EXPECT_EQ(CountTweensOf(t), 0);
    EXPECT_FALSE(s.IsActive());
    // Survives although it moves the same object as the sequence's first step, and the timer
    // survives because it has no target.
    EXPECT_TRUE(keep.IsActive());
    EXPECT_TRUE(timer.IsActive());
    Vec3 frozen = t->localPosition();
    w.RunFrames(60);
    EXPECT_EQ(t->localPosition(), frozen);
}

TEST_F(TweenTest, KillTweensOfWithCompleteRunsTheirEnds) {
    int done = 0;
    TweenLocalMoveX(t, 10, 1).OnComplete([&] { ++done; });
    w.RunFrames(5);
    EXPECT_EQ(KillTweensOf(t, true), 1);
    EXPECT_EQ(done, 1);
    EXPECT_FLOAT_EQ(t->localPosition().x, 10);
}

TEST_F(TweenTest, DestroyedTargetEndsTheTweenWithoutTouchingIt) {
    LogCapture log;
    bool done = false, updated = false;
    Tween tw = TweenLocalMoveX(t, 10, 1).OnComplete([&] { done = true; });
    // The target ties this call to the object's life: with the object gone it must not fire at 0.5
    // s.
    Tween call = DelayedCall(0.5f, [&] { done = true; }).SetTarget(go);
    w.RunFrames(10);
    tw.OnUpdate([&] { updated = true; });
    w.Destroy(go);
    w.RunFrames(1);  // removed at the end of this frame
    // The object lives until the end of the frame it is destroyed in, so an update may still have
    // run there; only later ones are wrong.
    updated = false;
    w.RunSeconds(2);
    EXPECT_FALSE(tw.IsActive());
    EXPECT_FALSE(call.IsActive());
    EXPECT_FALSE(done);
    EXPECT_FALSE(updated);
    EXPECT_TRUE(log.lines().empty());  // never reached through a dead reference
}

TEST_F(TweenTest, RotationModes) {
    struct Case {
        RotateMode mode;
        // An end angle in the first two modes, an amount added to the start in the last two: 90
        // plus 90 ends at 180, 90 minus 90 at 0.
        Vec3 start, to;
        float halfZ;  // z Euler half-way (linear)
        float endZ;
    } cases[] = {
        {RotateMode::Fast, {0, 0, 350}, {0, 0, 10}, 0, 10},             // shortest way through 0
        {RotateMode::FastBeyond360, {0, 0, 0}, {0, 0, 540}, 270, 180},  // one and a half turns
        {RotateMode::LocalAxisAdd, {0, 0, 90}, {0, 0, 90}, 135, 180},
        {RotateMode::WorldAxisAdd, {0, 0, 90}, {0, 0, -90}, 45, 0},
    };
    for (auto& c : cases) {
        SCOPED_TRACE(int(c.mode));
        // The same transform serves all cases; each tween has ended after its 60 frames, so
        // setting the start here is not overwritten.
        t->setLocalEulerAngles(c.start);
        TweenLocalRotate(t, c.to, 1, c.mode).SetEase(Ease::Linear);
        w.RunFrames(30);
        EXPECT_NEAR(DeltaAngle(t->localEulerAngles().z, c.halfZ), 0, 0.05f);
        w.RunFrames(30);
        EXPECT_NEAR(DeltaAngle(t->localEulerAngles().z, c.endZ), 0, 0.05f);
    }
}

TEST_F(TweenTest, WorldPositionOfAChild) {
    GameObject* child = w.CreateObject("child", t);
    t->setPosition({100, 0, 0});
    // The parent stands at x = 100, so reaching world zero needs a local x of -100.
    TweenMove(child->transform(), {0, 0, 0}, 0.5f);
    w.RunSeconds(0.5);
    EXPECT_NEAR(glm::length(child->transform()->position()), 0, 1e-4);
    EXPECT_NEAR(child->transform()->localPosition().x, -100, 1e-3);
}

TEST_F(TweenTest, FloatAndMaterialTargets) {
    float value = 2;
    Material m;
    m.SetFloat("_Rotation", 0);
    TweenFloat([&] { return value; }, [&](float v) { value = v; }, 4, 1).SetEase(Ease::Linear);
    TweenMaterialFloat(&m, "_Rotation", 360, 2).SetEase(Ease::Linear);
    w.RunFrames(30);
    EXPECT_NEAR(value, 3, 1e-3);
    // Half a second is a quarter of the 2 s duration: 360 / 4 = 90.
    EXPECT_NEAR(m.GetFloat("_Rotation"), 90, 1e-2);
    w.RunSeconds(2);
    EXPECT_FLOAT_EQ(value, 4);
    EXPECT_FLOAT_EQ(m.GetFloat("_Rotation"), 360);
}

TEST_F(TweenTest, DelayedCallsOnBothClocks) {
    std::vector<std::string> order;
    DelayedCall(0.5f, [&] { order.push_back("game"); });
    DelayedCall(
        1, [&] { order.push_back("real"); }, true);
    Tween cancelled = DelayedCall(0.2f, [&] { order.push_back("cancelled"); });
    cancelled.Kill();
    w.clock().timeScale = 0;
    // Game time stands still, so only the real-time call fires, although the game call's delay is
    // the shorter.
    w.RunSeconds(1.1);
    EXPECT_EQ(order, (std::vector<std::string>{"real"}));
    w.clock().timeScale = 1;
    w.RunSeconds(0.6);
    EXPECT_EQ(order, (std::vector<std::string>{"real", "game"}));
}

TEST_F(TweenTest, NullTargetIsReportedAndGivesAnInertHandle) {
    LogCapture log;
    // Chaining a setter onto the result must work as well, so callers need no check between the
    // calls.
    Tween tw = TweenLocalMove(nullptr, {1, 1, 1}, 1).SetLoops(3);
    EXPECT_FALSE(tw.IsActive());
    EXPECT_TRUE(log.contains(LogLevel::Error, "TweenLocalMove"));
}

//--- Callbacks that change the tween set, and slot reuse.

TEST_F(TweenTest, CallbacksMayKillAndStartTweens) {
    int chain = 0;
    // Declared before it is assigned because the callback captures it by reference and needs the
    // handle to kill its own tween mid-update.
    Tween self;
    self = TweenLocalMoveX(t, 10, 1).OnUpdate([&] {
        if (t->localPosition().x > 2) self.Kill();
    });
    // Refers to itself by reference, so it must outlive the run below. Completions 1 to 4 start
    // tweens to scales 1 to 4 and the fifth starts none, which leaves the scale at 4.
    std::function<void()> next = [&] {
        if (++chain < 5) TweenScale(t, float(chain), 0.1f).OnComplete(next);
    };
    TweenScale(t, 0.5f, 0.1f).OnComplete(next);
    w.RunSeconds(2);
    EXPECT_FALSE(self.IsActive());
    EXPECT_LT(t->localPosition().x, 4);
    EXPECT_EQ(chain, 5);
    EXPECT_FLOAT_EQ(t->localScale().x, 4);
}

TEST_F(TweenTest, EndedSlotsAreReused) {
    auto* sys = TweenSystem::Of(&w);
    for (int round = 0; round < 20; ++round) {
        for (int i = 0; i < 50; ++i) TweenLocalMoveX(t, float(i), 0.05f);
        w.RunSeconds(0.1);
    }
    EXPECT_EQ(sys->ActiveCount(), 0u);
    // A thousand tweens were made, but no more than 50 at once, so the slots must not outnumber
    // one round's tweens.
    EXPECT_LE(sys->SlotCount(), 50u);
}

}  // namespace
}  // namespace tabby

/*
 * Plays tween sequences in a real World and checks where the targets are and when callbacks fire.
 * The tests build a timeline, step the world by frames or seconds, and read the transform or the
 * recorded events. Steps are 1/60 s, so 90 frames make 1.5 s. Most tweens are made linear, so an
 * expected position is simply the share of time passed. A sequence has to be put together before
 * its first frame, because it refuses additions once started.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/world.h"
#include "engine/tween/tweens.h"

namespace tabby {
namespace {

struct SequenceTest : ::testing::Test {
    World w;
    GameObject* go = w.CreateObject("thing");
    Transform* t = go->transform();
    std::vector<std::string> events;

    // Stamps the name with the game time at which the callback ran, so one list checks both order
    // and timing.
    std::function<void()> Note(std::string what) {
        return [this, what] {
            char buf[32];
            std::snprintf(buf, sizeof buf, "@%.3f", Time::time());
            events.push_back(what + buf);
        };
    }
    Tween Linear(Tween tw) { return tw.SetEase(Ease::Linear); }
};

TEST_F(SequenceTest, AppendJoinInsertIntervalAndCallbackOrderAndTiming) {
    Sequence s = NewSequence();
    // The timeline is A and B from 0 to 1, a gap to 1.5 where the callback sits, then D to 2.5. C
    // is inserted from 0.25 to 0.75 and doesn't push the others back. A and B report 0.017 because
    // the first frame ends at 1/60 s.
    s.Append(Linear(TweenLocalMoveX(t, 10, 1)).OnStart(Note("A+")).OnComplete(Note("A-")))
        .Join(Linear(TweenLocalMoveY(t, 5, 1)).OnStart(Note("B+")).OnComplete(Note("B-")))
        .AppendInterval(0.5f)
        .AppendCallback(Note("cb"))
        .Insert(0.25f, Linear(TweenScale(t, 2.0f, 0.5f)).OnStart(Note("C+")).OnComplete(Note("C-")))
        .Append(Linear(TweenLocalMoveX(t, 0, 1)).OnStart(Note("D+")).OnComplete(Note("D-")))
        .OnComplete(Note("seq"));
    w.RunSeconds(1.25);
    EXPECT_FLOAT_EQ(t->localPosition().x, 10);
    EXPECT_FLOAT_EQ(t->localPosition().y, 5);
    w.RunSeconds(0.75);  // 2 s: half-way back, from where the first move left it
    EXPECT_NEAR(t->localPosition().x, 5, 1e-3);
    w.RunSeconds(1);
    EXPECT_EQ(events, (std::vector<std::string>{"A+@0.017", "B+@0.017", "C+@0.250", "C-@0.750", "A-@1.000", "B-@1.000",
                                                "cb@1.500", "D+@1.500", "D-@2.500", "seq@2.500"}));
    EXPECT_FLOAT_EQ(t->localPosition().x, 0);
    EXPECT_FLOAT_EQ(t->localScale().x, 2);
    EXPECT_FALSE(s.IsActive());
}

TEST_F(SequenceTest, DelayOfAnAddedTweenShiftsItOnTheTimeline) {
    Sequence s = NewSequence();
    s.Append(Linear(TweenLocalMoveX(t, 10, 1)));
    s.Append(Linear(TweenLocalMoveY(t, 10, 1)).SetDelay(1));
    w.RunFrames(1);
    // 1 s for the first move, then 1 s of delay and 1 s of movement. The y move thus runs from 2
    // to 3 and is half done at 2.5.
    EXPECT_FLOAT_EQ(s.Duration(), 3);
    w.RunFrames(89);  // 1.5 s
    EXPECT_FLOAT_EQ(t->localPosition().y, 0);
    w.RunFrames(60);  // 2.5 s
    EXPECT_NEAR(t->localPosition().y, 5, 1e-3);
}

TEST_F(SequenceTest, LoopKinds) {
    struct Case {
        LoopType type;
        // One loop lasts 2 s, so 2.5 s is 0.5 s into the second. Restart is moving x again, at 5
        // with y back at 0; Yoyo is running y backwards from 10, at 5 with x still at 10.
        Vec2 at2_5;  // x, y 2.5 s into loops of (x to 10 in 1 s, then y to 10 in 1 s)
    } cases[] = {{LoopType::Restart, {5, 0}}, {LoopType::Yoyo, {10, 5}}};
    for (auto& c : cases) {
        SCOPED_TRACE(int(c.type));
        GameObject* o = w.CreateObject("o");
        Transform* ot = o->transform();
        int callbacks = 0, done = 0;
        Sequence s = NewSequence();
        s.Append(Linear(TweenLocalMoveX(ot, 10, 1))).Append(Linear(TweenLocalMoveY(ot, 10, 1))).AppendCallback([&] {
            ++callbacks;
        });
        s.SetLoops(2, c.type).OnComplete([&] { ++done; });
        w.RunSeconds(2.5);
        EXPECT_NEAR(ot->localPosition().x, c.at2_5.x, 1e-3);
        EXPECT_NEAR(ot->localPosition().y, c.at2_5.y, 1e-3);
        w.RunSeconds(1.5);
        EXPECT_EQ(done, 1);
        // The second Yoyo loop ends back at the start. The callback sits at the far end of the
        // timeline, so Yoyo passes it once, at the turn, and Restart once per loop.
        Vec3 end = c.type == LoopType::Yoyo ? Vec3(0, 0, 0) : Vec3(10, 10, 0);
        EXPECT_NEAR(glm::length(ot->localPosition() - end), 0, 1e-3);
        EXPECT_EQ(callbacks, c.type == LoopType::Yoyo ? 1 : 2);
    }
}

TEST_F(SequenceTest, ForeverYoyoOnRealTimeBeatsWhileTheGameIsPaused) {
    // Stops game time altogether; SetUpdate(true) below puts the sequence on real time, so it
    // still moves.
    w.clock().timeScale = 0;
    Sequence s = NewSequence();
    s.Append(Linear(TweenScale(t, Vec3(1, 0.9f, 1), 1))).Append(Linear(TweenScale(t, Vec3(0.9f, 1, 1), 1)));
    s.SetLoops(-1, LoopType::Yoyo).SetUpdate(true);
    w.RunSeconds(1);
    EXPECT_NEAR(t->localScale().y, 0.9f, 1e-4);
    w.RunSeconds(1);
    EXPECT_NEAR(t->localScale().x, 0.9f, 1e-4);
    // 3.5 s in all: 2 s forwards and 1.5 s back leaves 0.5 s on the timeline, where y is halfway
    // from 1 to 0.9.
    w.RunSeconds(1.5);  // back through the timeline: 0.5 s into the first scale
    EXPECT_NEAR(t->localScale().x, 1, 1e-4);
    EXPECT_NEAR(t->localScale().y, 0.95f, 1e-3);
    EXPECT_TRUE(s.IsPlaying());
}

TEST_F(SequenceTest, KillAndCompleteOfASequence) {
    GameObject* o = w.CreateObject("o");
    int calls = 0;
    Sequence a = NewSequence();
    a.Append(Linear(TweenLocalMoveX(t, 10, 1)))
        .AppendCallback([&] { ++calls; })
        .Append(Linear(TweenLocalMoveY(t, 10, 1)));
    Sequence b = NewSequence();
    b.Append(Linear(TweenLocalMoveX(o->transform(), 10, 1)))
        .AppendCallback([&] { ++calls; })
        .Append(Linear(TweenLocalMoveY(o->transform(), 10, 1)));
    bool bDone = false;
    b.OnComplete([&] { bDone = true; });
    w.RunSeconds(0.5);
    // Kill() leaves the target where it is, at x = 5 after 0.5 s, and skips what was still to
    // come. Complete() goes to the end and runs the callbacks on the way.
    a.Kill();
    b.Complete();
    EXPECT_EQ(calls, 1);  // b's callback, passed on the way to its end
    EXPECT_TRUE(bDone);
    EXPECT_EQ(o->transform()->localPosition(), Vec3(10, 10, 0));
    // Time for a to move on if it were still alive.
    w.RunSeconds(2);
    EXPECT_NEAR(t->localPosition().x, 5, 1e-3);
    EXPECT_FLOAT_EQ(t->localPosition().y, 0);
}

TEST_F(SequenceTest, TweensJoinOneSequenceBeforeTheyStart) {
    LogCapture log;
    Tween running = TweenLocalMoveX(t, 10, 1);
    // Two frames are enough for the tween to start on its own, after which a sequence no longer
    // takes it.
    w.RunFrames(2);
    Sequence s = NewSequence();
    s.Append(running);
    EXPECT_TRUE(log.contains(LogLevel::Error, "Sequence"));
    Tween inner = TweenScale(t, 2.0f, 1);
    s.Append(inner);
    Sequence other = NewSequence();
    // Clears the earlier error, so the check below can be met by this Append() alone.
    log.clear();
    other.Append(inner);
    EXPECT_TRUE(log.contains(LogLevel::Error, "Sequence"));
    // Starts s, which closes it to further additions.
    w.RunFrames(2);
    log.clear();
    s.AppendInterval(1);
    EXPECT_TRUE(log.contains(LogLevel::Error, "already started"));
    // A tween inside a sequence is driven by it alone.
    log.clear();
    inner.Kill();
    EXPECT_TRUE(inner.IsActive());
    // The refused tween was left alone and still plays by itself.
    EXPECT_TRUE(running.IsActive());
}

TEST_F(SequenceTest, EmptySequenceAndCallbackAtZeroRunOnce) {
    int at0 = 0;
    bool done = false;
    Sequence s = NewSequence();
    // This sequence has no length at all, yet it must run its callback and complete, and further
    // frames must not repeat either.
    s.AppendCallback([&] { ++at0; }).OnComplete([&] { done = true; });
    w.RunFrames(3);
    EXPECT_EQ(at0, 1);
    EXPECT_TRUE(done);
}

TEST_F(SequenceTest, DestroyedTargetInsideASequenceIsSkippedAndTheRestPlays) {
    GameObject* doomed = w.CreateObject("doomed");
    bool done = false;
    Sequence s = NewSequence();
    s.Append(Linear(TweenLocalMoveX(doomed->transform(), 10, 1))).Join(Linear(TweenLocalMoveX(t, 10, 1)));
    s.OnComplete([&] { done = true; });
    // About 0.17 s in, so the target is destroyed in the middle of its move. The second that
    // follows takes the sequence past its 1 s length.
    w.RunFrames(10);
    w.Destroy(doomed);
    w.RunSeconds(1);
    EXPECT_TRUE(done);
    EXPECT_FLOAT_EQ(t->localPosition().x, 10);
}

}  // namespace
}  // namespace tabby

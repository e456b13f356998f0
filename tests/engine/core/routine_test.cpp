// Routine timing on the virtual clock and when routines stop.
#include <gtest/gtest.h>

#include <limits>
#include <stdexcept>

#include "probe.h"

namespace tabby::test {
namespace {

using Frames = std::vector<int64_t>;

// Starts coroutines on a Probe, runs the world for a number of frames and compares the frame
// numbers in which they resumed with the expected ones. MarkAfter and MarkEvery note
// Time::frameCount() in a list that belongs to the test and is passed by pointer, so it must stay
// alive while frames run. One second is 60 frames in the expected numbers, and the first frame run
// is number 1. The timing table comes first, followed by the order within a frame, routines
// awaiting routines, and the ways in which a routine stops.
Routine MarkAfter(Wait w, Frames* out) {
    co_await w;
    out->push_back(Time::frameCount());
}

// Has no end of its own, so it runs until something stops it; the tests for stopping depend on
// that.
Routine MarkEvery(Wait w, Frames* out) {
    for (;;) {
        co_await w;
        out->push_back(Time::frameCount());
    }
}

class Routines : public WorldTest {
protected:
    // Has to come before p, whose initialiser creates an object in it.
    World w;
    Probe* p = MakeProbe(w, "runner");
};

struct TimingCase {
    const char* name;
    double timeScale;
    Wait wait;
    int64_t frame;  // frame the routine resumes in; 0: never within the run
    int run = 2000;
};

TEST_F(Routines, WaitsResumeOnTheFirstFrameThatReachesTheirEnd) {
    // At scale 0.001 a wait of 0.01 game seconds takes 10 real seconds, which is 600 frames. One
    // frame is about 0.0167 s, short of a 0.02 s fixed step, and two are about 0.033 s, so the
    // first step falls in frame 2. A wait whose end is infinite or not a number never resumes.
    const TimingCase cases[] = {
        {"game seconds at scale 1", 1, WaitSeconds(1), 60},
        {"half a game second", 1, WaitSeconds(0.5), 30},
        {"zero seconds still waits a frame", 1, WaitSeconds(0), 1},
        {"game seconds at scale 0.001", 0.001, WaitSeconds(0.01), 600},
        {"game seconds at scale 0 never end", 0, WaitSeconds(0.01), 0},
        {"endless game seconds", 1, WaitSeconds(std::numeric_limits<double>::infinity()), 0},
        {"real seconds of no number", 1, WaitRealSeconds(std::numeric_limits<double>::quiet_NaN()), 0},
        {"a wait far ahead", 1, WaitRealSeconds(30), 1800},
        {"real seconds at scale 1", 1, WaitRealSeconds(1), 60},
        {"real seconds at scale 0.001", 0.001, WaitRealSeconds(1), 60},
        {"real seconds at scale 0", 0, WaitRealSeconds(0.25), 15},
        {"next frame", 1, NextFrame(), 1},
        {"next frame at scale 0", 0, NextFrame(), 1},
        {"fixed step: the first frame holding 0.02 s", 1, WaitFixedStep(), 2},
        {"fixed step at scale 0 never comes", 0, WaitFixedStep(), 0},
        {"end of frame", 1, WaitEndOfFrame(), 1},
        {"until a condition", 1, WaitUntil([] { return Time::frameCount() >= 5; }), 5},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Hides the fixture's world, so each case starts again at frame 0 with no routines left
        // over from the last one.
        World w;
        auto* r = MakeProbe(w, "r");
        Time::setTimeScale(float(c.timeScale));
        Frames got;
        r->StartRoutine(MarkAfter(c.wait, &got));
        // The default of 2000 frames is a little over 33 s, enough for the longest wait that ends,
        // 30 s in frame 1800.
        w.RunFrames(c.run);
        if (c.frame == 0)
            EXPECT_TRUE(got.empty());
        else
            EXPECT_EQ(got, Frames{c.frame});
    }
}

TEST_F(Routines, RealWaitsIgnoreTheDeltaClampGameWaitsDoNot) {
    Frames game, real;
    p->StartRoutine(MarkAfter(WaitSeconds(1), &game));
    p->StartRoutine(MarkAfter(WaitRealSeconds(1), &real));
    w.Step(1.0);  // a one-second hitch: game time moves 1/3 s
    EXPECT_EQ(real, Frames{1});
    EXPECT_TRUE(game.empty());
    w.Step(1.0);
    w.Step(1.0);
    // Three clamped steps of 1/3 s make up the one game second, so this wait ends in frame 3, two
    // frames after the real one.
    EXPECT_EQ(game, Frames{3});
}

TEST_F(Routines, SuccessiveWaitsAddUp) {
    Frames got;
    p->StartRoutine(MarkEvery(WaitSeconds(0.25), &got));
    // 0.25 s is 15 frames. If each wait began one frame after the last had ended, the marks would
    // drift to 15, 31, 47.
    w.RunFrames(61);
    EXPECT_EQ(got, (Frames{15, 30, 45, 60}));
}

TEST_F(Routines, PhasesWithinTheFrame) {
    p->recordTicks = true;
    // Gets the Awake, OnEnable and Start events out of the way, so that after the clear only the
    // ticks and the routine's own lines are recorded.
    w.RunFrames(1);
    Events().clear();
    p->onUpdate = [](Probe& self) {
        if (self.updates != 2) return;
        self.StartRoutine([]() -> Routine {
            Events().push_back("started");
            co_await WaitEndOfFrame();
            Events().push_back("end of frame");
            co_await NextFrame();
            Events().push_back("next frame");
        }());
    };
    // The routine runs up to its first wait inside StartRoutine, hence 'started' right after
    // Update. The end of the frame comes after LateUpdate, while a next-frame wait resumes between
    // Update and LateUpdate.
    w.RunFrames(2);
    EXPECT_EQ(Events(), (std::vector<std::string>{"runner.Update", "started", "runner.LateUpdate", "end of frame",
                                                  "runner.Update", "next frame", "runner.LateUpdate"}));
}

TEST_F(Routines, FixedStepRoutinesResumeAfterFixedUpdateInsideTheStep) {
    int fixedSeen = -1;
    bool inStep = false;
    float delta = 0;
    // The values come in as parameters because the coroutine keeps those in its own frame.
    // Captures would live in the temporary lambda object, which is gone by the time the routine
    // resumes.
    p->StartRoutine([](Probe* p, int* seen, bool* in, float* dt) -> Routine {
        co_await WaitFixedStep();
        *seen = p->fixedUpdates;
        *in = World::Current()->clock().inFixedStep;
        *dt = Time::deltaTime();
    }(p, &fixedSeen, &inStep, &delta));
    w.RunFrames(3);
    // A count of 1 shows that FixedUpdate of this step had already run when the routine resumed.
    // Inside the step, deltaTime is the step's 0.02 s, not the frame's length.
    EXPECT_EQ(fixedSeen, 1);
    EXPECT_TRUE(inStep);
    EXPECT_FLOAT_EQ(delta, 0.02f);
}

Routine Child(Frames* out) {
    co_await NextFrame();
    co_await NextFrame();
    out->push_back(Time::frameCount());
}

Routine Parent(Frames* out) {
    out->push_back(Time::frameCount());
    co_await Child(out);
    out->push_back(Time::frameCount());
    co_await NextFrame();
    out->push_back(Time::frameCount());
}

TEST_F(Routines, ARoutineAwaitsAnother) {
    Frames got;
    RoutineHandle h = p->StartRoutine(Parent(&got));
    EXPECT_EQ(got, Frames{0});  // runs at once up to its first wait
    w.RunFrames(5);
    // Parent marks 0, Child waits through frames 1 and 2 and marks 2, and Parent goes on in that
    // same frame, marking 2 again and then 3.
    EXPECT_EQ(got, (Frames{0, 2, 2, 3}));
    EXPECT_FALSE(w.routines().IsRunning(h));
    EXPECT_EQ(w.routines().count(), 0u);
}

TEST_F(Routines, StoppingAnOuterRoutineStopsTheOneItAwaits) {
    Frames got;
    RoutineHandle h = p->StartRoutine(Parent(&got));
    w.RunFrames(1);
    // Child is between its two waits here. Had only Parent been stopped, Child would still have
    // marked frame 2.
    p->StopRoutine(h);
    w.RunFrames(5);
    EXPECT_EQ(got, Frames{0});
}

struct StopCase {
    const char* name;
    std::function<void(World&, Probe*)> act;
    bool keepsRunning;
};

TEST_F(Routines, WhatStopsARoutine) {
    const StopCase cases[] = {
        {"deactivating its object", [](World&, Probe* p) { p->gameObject()->SetActive(false); }, false},
        {"deactivating and reactivating",
         [](World&, Probe* p) {
             p->gameObject()->SetActive(false);
             p->gameObject()->SetActive(true);
         },
         false},
        {"deactivating a parent",
         [](World& w, Probe* p) {
             // The object itself stays switched on; it becomes inactive only through its new
             // parent, and that is enough to stop the routine.
             auto* parent = w.CreateObject("parent");
             p->transform()->SetParent(parent->transform());
             parent->SetActive(false);
         },
         false},
        {"destroying its object", [](World& w, Probe* p) { w.Destroy(p->gameObject()); }, false},
        {"destroying the component", [](World& w, Probe* p) { w.Destroy(p); }, false},
        {"StopAllRoutines", [](World&, Probe* p) { p->StopAllRoutines(); }, false},
        {"disabling the component does not", [](World&, Probe* p) { p->setEnabled(false); }, true},
        {"StopAllRoutines of another behaviour does not",
         [](World&, Probe* p) { p->gameObject()->AddComponent<Probe>()->StopAllRoutines(); }, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        World w;
        auto* r = MakeProbe(w, "r");
        Frames got;
        r->StartRoutine(MarkEvery(NextFrame(), &got));
        // Frames 1 and 2 are marked before the action. A routine that survives it goes on to mark
        // 3, 4 and 5.
        w.RunFrames(2);
        c.act(w, r);
        w.RunFrames(3);
        if (c.keepsRunning)
            EXPECT_EQ(got, (Frames{1, 2, 3, 4, 5}));
        else
            EXPECT_LE(got.size(), 3u);  // a deferred destroy lets the routine run out its frame
        if (!c.keepsRunning) {
            // Stopped routines are removed from the world's list, not just paused in it.
            EXPECT_EQ(w.routines().count(), 0u);
        }
    }
}

TEST_F(Routines, StopByHandleStopsOnlyThatRoutine) {
    Frames a, b;
    RoutineHandle ha = p->StartRoutine(MarkEvery(NextFrame(), &a));
    p->StartRoutine(MarkEvery(NextFrame(), &b));
    w.RunFrames(1);
    p->StopRoutine(ha);
    p->StopRoutine(ha);  // stopping twice is harmless
    w.RunFrames(2);
    EXPECT_EQ(a, Frames{1});
    EXPECT_EQ(b, (Frames{1, 2, 3}));
}

TEST_F(Routines, ARoutineThatDeactivatesItsOwnObject) {
    std::vector<std::string> steps;
    p->StartRoutine([](Probe* p, std::vector<std::string>* steps) -> Routine {
        co_await NextFrame();
        p->gameObject()->SetActive(false);
        steps->push_back("after SetActive");  // the rest of this stretch still runs
        co_await NextFrame();
        steps->push_back("resumed");
    }(p, &steps));
    w.RunFrames(2);
    // Switching the object back on must not revive the routine, which would then add 'resumed'.
    p->gameObject()->SetActive(true);
    w.RunFrames(3);
    EXPECT_EQ(steps, std::vector<std::string>{"after SetActive"});
    EXPECT_EQ(w.routines().count(), 0u);
}

TEST_F(Routines, ARoutineThatStopsItselfByHandle) {
    RoutineHandle self;
    int after = 0;
    // Takes the handle by pointer because it does not exist yet: StartRoutine runs the routine up
    // to its first wait and only then returns the value for self. The handle may therefore be read
    // only after the first co_await.
    self = p->StartRoutine([](Probe* p, RoutineHandle* h, int* after) -> Routine {
        co_await NextFrame();
        p->StopRoutine(*h);
        // Stopping takes hold at the next wait, so this line still runs and the second increment
        // does not.
        ++*after;
        co_await NextFrame();
        ++*after;
    }(p, &self, &after));
    w.RunFrames(4);
    EXPECT_EQ(after, 1);
}

TEST_F(Routines, StartingOnAnInactiveObjectIsRefusedWithAnErrorLine) {
    LogCapture log;
    p->gameObject()->SetActive(false);
    Frames got;
    RoutineHandle h = p->StartRoutine(MarkAfter(NextFrame(), &got));
    EXPECT_FALSE(h);
    EXPECT_TRUE(log.contains(LogLevel::Error, "routine not started"));
    // The start was refused, not put off: the routine does not begin once the object is active
    // again.
    p->gameObject()->SetActive(true);
    w.RunFrames(2);
    EXPECT_TRUE(got.empty());
}

TEST_F(Routines, AnExceptionStopsTheRoutineWithAnErrorLine) {
    LogCapture log;
    p->StartRoutine([]() -> Routine {
        co_await NextFrame();
        throw std::runtime_error("the bowl is empty");
    }());
    // The exception stays inside the routine: RunFrames returns as usual, the text goes to the log
    // and the routine is removed.
    w.RunFrames(2);
    EXPECT_TRUE(log.contains(LogLevel::Error, "the bowl is empty"));
    EXPECT_EQ(w.routines().count(), 0u);
}

}  // namespace
}  // namespace tabby::test

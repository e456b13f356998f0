// Which waiting routines a frame resumes and in what order: start order whatever each waits
// for, and a routine that stops while waiting never resumes, nor does one started in its place.
#include <gtest/gtest.h>

#include <array>
#include <limits>
#include <random>
#include <string>
#include <vector>

#include "probe.h"

namespace tabby::test {
namespace {

using Trace = std::vector<std::string>;

Routine NoteAfter(Wait w, std::string name, Trace* out) {
    co_await w;
    out->push_back(name);
}

Routine NoteEachFrame(std::string name, Trace* out, int frames) {
    for (int i = 0; i < frames; ++i) {
        co_await NextFrame();
        out->push_back(name);
    }
}

class RoutineWaits : public WorldTest {
protected:
    World w;
    Probe* p = MakeProbe(w, "owner");
    Trace trace;
};

TEST_F(RoutineWaits, DueRoutinesResumeInStartOrderWhateverTheyWaitFor) {
    // A one-second hitch makes every wait below due in the first frame; their end times run
    // in another order than their starts.
    p->StartRoutine(NoteAfter(WaitSeconds(0.3), "game 0.3", &trace));
    p->StartRoutine(NoteAfter(WaitRealSeconds(0.9), "real 0.9", &trace));
    p->StartRoutine(NoteAfter(NextFrame(), "next frame", &trace));
    p->StartRoutine(NoteAfter(WaitSeconds(0.1), "game 0.1", &trace));
    p->StartRoutine(NoteAfter(WaitUntil([] { return true; }), "until", &trace));
    p->StartRoutine(NoteAfter(WaitRealSeconds(0.2), "real 0.2", &trace));
    w.Step(1.0);
    EXPECT_EQ(trace, (Trace{"game 0.3", "real 0.9", "next frame", "game 0.1", "until", "real 0.2"}));
}

TEST_F(RoutineWaits, ARoutineKeepsItsPlaceWhenItChangesWhatItWaitsFor) {
    // "first" waits out a timer, then ticks each frame: it still comes before "second".
    p->StartRoutine([](Trace* out) -> Routine {
        co_await WaitRealSeconds(0.05);
        for (int i = 0; i < 3; ++i) {
            co_await NextFrame();
            out->push_back("first");
        }
    }(&trace));
    p->StartRoutine(NoteEachFrame("second", &trace, 6));
    w.RunFrames(6);
    EXPECT_EQ(trace, (Trace{"second", "second", "second", "first", "second", "first", "second", "first", "second"}));
}

TEST_F(RoutineWaits, AConditionIsTestedInItsTurn) {
    struct Case {
        const char* name;
        bool setterFirst;
        int64_t frame;  // when the waiting routine resumes
    };
    const Case cases[] = {
        {"set by an earlier routine: seen in the same frame", true, 3},
        {"set by a later routine: seen in the next frame", false, 4},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        World w;
        auto* owner = MakeProbe(w, "owner");
        bool flag = false;
        int64_t resumed = 0;
        auto setter = [](bool* flag) -> Routine {
            while (Time::frameCount() < 3) co_await NextFrame();
            *flag = true;
        };
        auto waiter = [](bool* flag, int64_t* at) -> Routine {
            co_await WaitUntil([flag] { return *flag; });
            *at = Time::frameCount();
        };
        if (c.setterFirst) owner->StartRoutine(setter(&flag));
        owner->StartRoutine(waiter(&flag, &resumed));
        if (!c.setterFirst) owner->StartRoutine(setter(&flag));
        w.RunFrames(6);
        EXPECT_EQ(resumed, c.frame);
    }
}

TEST_F(RoutineWaits, AWaitOfNoLengthEndsInTheNextFrame) {
    std::vector<int64_t> frames;
    p->onUpdate = [&frames](Probe& self) {
        if (self.updates != 2) return;
        // Begun during Update, due by time at once: it still waits for the next frame's turn.
        self.StartRoutine([](std::vector<int64_t>* out) -> Routine {
            for (int i = 0; i < 3; ++i) {
                co_await WaitSeconds(0);
                out->push_back(Time::frameCount());
            }
        }(&frames));
    };
    w.RunFrames(6);
    EXPECT_EQ(frames, (std::vector<int64_t>{3, 4, 5}));
}

TEST_F(RoutineWaits, GameWaitsFollowTheTimeScaleAsItChanges) {
    int64_t game = 0, real = 0;
    p->StartRoutine([](int64_t* at) -> Routine {
        co_await WaitSeconds(1);
        *at = Time::frameCount();
    }(&game));
    p->StartRoutine([](int64_t* at) -> Routine {
        co_await WaitRealSeconds(1);
        *at = Time::frameCount();
    }(&real));
    w.RunFrames(30);  // half the game wait
    Time::setTimeScale(0);
    w.RunFrames(100);  // paused
    EXPECT_EQ(game, 0);
    EXPECT_EQ(real, 60);
    Time::setTimeScale(2);
    w.RunFrames(20);  // the other half at twice the speed: 15 frames
    Time::setTimeScale(1);
    EXPECT_EQ(game, 145);
}

// Ways a waiting routine stops. After each, a new routine (which may take the stopped one's
// place) waits the same way: it resumes once, at its own end, and the stopped one never again.
struct StopWay {
    const char* name;
    void (*stop)(World&, Probe*, RoutineHandle);
};

struct WaitWay {
    const char* name;
    Wait (*make)();
    int64_t frames;  // from the start to the resume; 0: not checked
};

Routine NoteEvery(Wait (*make)(), std::string name, Trace* out) {
    for (;;) {
        co_await make();
        out->push_back(name);
    }
}

Routine NoteFrameAfter(Wait w, Trace* out) {
    co_await w;
    out->push_back("new @" + std::to_string(Time::frameCount()));
}

TEST_F(RoutineWaits, ARoutineStoppedWhileWaitingNeverResumes) {
    const StopWay stops[] = {
        {"its handle", [](World&, Probe* p, RoutineHandle h) { p->StopRoutine(h); }},
        {"StopAllRoutines", [](World&, Probe* p, RoutineHandle) { p->StopAllRoutines(); }},
        {"deactivating its object", [](World&, Probe* p, RoutineHandle) { p->gameObject()->SetActive(false); }},
        {"destroying its object", [](World& w, Probe* p, RoutineHandle) { w.Destroy(p->gameObject()); }},
        {"destroying its component", [](World& w, Probe* p, RoutineHandle) { w.Destroy(p); }},
        {"stopping every routine", [](World& w, Probe*, RoutineHandle) { w.routines().StopAll(); }},
    };
    const WaitWay waits[] = {
        {"game seconds", [] { return WaitSeconds(0.5); }, 30},
        {"real seconds", [] { return WaitRealSeconds(0.5); }, 30},
        {"next frame", [] { return NextFrame(); }, 1},
        {"a condition", [] { return Wait(WaitUntil([] { return Time::frameCount() % 4 == 0; })); }, 0},
        {"end of frame", [] { return WaitEndOfFrame(); }, 1},
        {"fixed step", [] { return WaitFixedStep(); }, 0},
    };
    for (const auto& stop : stops) {
        for (const auto& wait : waits) {
            SCOPED_TRACE(std::string(stop.name) + ", waiting " + wait.name);
            World w;
            auto* doomed = MakeProbe(w, "doomed");
            auto* other = MakeProbe(w, "other");
            Trace got;
            w.RunFrames(10);
            RoutineHandle h = doomed->StartRoutine(NoteEvery(wait.make, "doomed", &got));
            w.RunFrames(10);
            stop.stop(w, doomed, h);
            w.RunFrames(1);  // a deferred destroy ends at this frame's end
            EXPECT_FALSE(w.routines().IsRunning(h));
            got.clear();
            const int64_t begun = Time::frameCount();
            RoutineHandle next = other->StartRoutine(NoteFrameAfter(wait.make(), &got));
            w.RunFrames(60);
            ASSERT_EQ(got.size(), 1u) << (got.empty() ? "" : got[0]);
            if (wait.frames) {
                EXPECT_EQ(got[0], "new @" + std::to_string(begun + wait.frames));
            }
            EXPECT_FALSE(w.routines().IsRunning(next));
            EXPECT_EQ(w.routines().count(), 0u);
        }
    }
}

TEST_F(RoutineWaits, StoppingTheRoutinesOfOneOwnerLeavesEveryOtherRunning) {
    auto* b1 = MakeProbe(w, "b");
    auto* b2 = b1->gameObject()->AddComponent<Probe>();
    auto* c = MakeProbe(w, "c");
    for (auto* owner : {p, b1, b2, c, b1, p})
        owner->StartRoutine(NoteEvery([] { return WaitSeconds(0.1); }, owner->Label(), &trace));
    w.RunFrames(1);
    b2->StopAllRoutines();
    w.RunFrames(6);
    EXPECT_EQ(trace, (Trace{"owner", "b", "c", "b", "owner"}));
    trace.clear();
    b1->gameObject()->SetActive(false);
    w.Destroy(c->gameObject());
    w.RunFrames(6);
    EXPECT_EQ(trace, (Trace{"owner", "owner"}));
    EXPECT_EQ(w.routines().count(), 2u);
}

// Starts a routine on its behaviour when the frame that holds it goes.
struct RestartOnUnwind {
    Probe* owner;
    Trace* out;
    ~RestartOnUnwind() {
        if (owner->gameObject()->activeInHierarchy())
            owner->StartRoutine(NoteAfter(NextFrame(), "started while stopping", out));
    }
};

TEST_F(RoutineWaits, StopAllRoutinesAlsoStopsWhatTheStoppedOnesStartAsTheyGo) {
    p->StartRoutine([](Probe* p, Trace* out) -> Routine {
        RestartOnUnwind guard{p, out};
        co_await WaitSeconds(10);
    }(p, &trace));
    p->StopAllRoutines();
    w.RunFrames(3);
    EXPECT_TRUE(trace.empty());
    EXPECT_EQ(w.routines().count(), 0u);
}

TEST_F(RoutineWaits, ARoutineStopsOrStartsOthersWhileItResumes) {
    // All three fall due in frame 30. The first stops the third and starts a fourth in its
    // place; the fourth's wait of no length ends in the next frame, not in this pass.
    RoutineHandle third;
    p->StartRoutine([](Probe* p, RoutineHandle* victim, Trace* out) -> Routine {
        co_await WaitSeconds(0.5);
        out->push_back("first");
        p->StopRoutine(*victim);
        p->StartRoutine(NoteAfter(WaitSeconds(0), "fourth", out));
    }(p, &third, &trace));
    p->StartRoutine([](Probe* p, Trace* out) -> Routine {
        co_await WaitRealSeconds(0.5);
        out->push_back("second");
        p->StopAllRoutines();  // stops itself too, once this stretch ends
        out->push_back("second runs out its stretch");
    }(p, &trace));
    third = p->StartRoutine(NoteAfter(WaitSeconds(0.5), "third", &trace));
    w.RunFrames(30);
    EXPECT_EQ(trace, (Trace{"first", "second", "second runs out its stretch"}));
    EXPECT_EQ(w.routines().count(), 0u) << "the fourth was stopped by the second";

    // Without the second, the fourth resumes one frame later.
    World w2;
    auto* q = MakeProbe(w2, "owner");
    Trace t2;
    RoutineHandle third2;
    q->StartRoutine([](Probe* p, RoutineHandle* victim, Trace* out) -> Routine {
        co_await WaitSeconds(0.5);
        out->push_back("first " + std::to_string(Time::frameCount()));
        p->StopRoutine(*victim);
        p->StartRoutine([](Trace* out) -> Routine {
            co_await WaitSeconds(0);
            out->push_back("fourth " + std::to_string(Time::frameCount()));
        }(out));
    }(q, &third2, &t2));
    third2 = q->StartRoutine(NoteAfter(WaitSeconds(0.5), "third", &t2));
    w2.RunFrames(32);
    EXPECT_EQ(t2, (Trace{"first 30", "fourth 31"}));
}

TEST_F(RoutineWaits, ManyStaggeredWaitsEachResumeOnTheirFrameInStartOrder) {
    // Routines of random waits (game, real, next frame; some far ahead), some stopped on the
    // way, under a time scale that changes and jumps: each resumes on the first frame its clock
    // reaches its end, and the routines of one frame resume in start order.
    struct Resume {
        int64_t frame;
        int index;
        int kind;  // 0 game seconds, 1 real seconds, 2 next frame
        int64_t begunIn;
        double until;
    };
    std::vector<Resume> log;
    auto body = [](int index, int kind, double seconds, std::vector<Resume>* log) -> Routine {
        for (;;) {
            const Clock& c = World::Current()->clock();
            const int64_t begunIn = c.frameCount;
            const double until = (kind == 0 ? c.time : c.realtimeSinceStartup) + seconds;
            if (kind == 0)
                co_await WaitSeconds(seconds);
            else if (kind == 1)
                co_await WaitRealSeconds(seconds);
            else
                co_await NextFrame();
            log->push_back({c.frameCount, index, kind, begunIn, until});
        }
    };
    // Waits that never end are kept aside without holding the others up.
    p->StartRoutine(NoteAfter(WaitSeconds(std::numeric_limits<double>::infinity()), "endless", &trace));
    p->StartRoutine(NoteAfter(WaitRealSeconds(std::numeric_limits<double>::quiet_NaN()), "no number", &trace));
    std::mt19937 rng(7);
    std::vector<RoutineHandle> handles;
    for (int i = 0; i < 2000; ++i) {
        int kind = int(rng() % 5) % 3;  // mostly timed waits
        double seconds = double(rng() % 1000) / 400.0;
        if (i % 4 == 0) seconds *= 12;  // up to half a minute
        handles.push_back(p->StartRoutine(body(i, kind, seconds, &log)));
    }
    std::vector<std::array<double, 2>> clocks{{0, 0}};  // game and real time after each frame
    for (int frame = 1; frame <= 900; ++frame) {
        if (frame == 100) Time::setTimeScale(0.25f);
        if (frame == 200) Time::setTimeScale(3);
        if (frame == 400) Time::setTimeScale(40);  // a hitch of 1/3 s moves game time 13 s
        if (frame == 420) Time::setTimeScale(1);
        if (frame % 7 == 0) p->StopRoutine(handles[size_t(frame) * 5 % handles.size()]);
        w.Step(frame % 50 == 0 ? 1.0 : 1.0 / 60.0);
        clocks.push_back({w.clock().time, w.clock().realtimeSinceStartup});
    }
    // Resumed before its end, or a frame after the one that reached it.
    size_t offFrame = 0;
    for (const Resume& r : log) {
        if (r.kind == 2) {
            offFrame += r.frame != r.begunIn + 1;
            continue;
        }
        auto at = [&](int64_t f) { return r.kind == 0 ? clocks[size_t(f)][0] : clocks[size_t(f)][1]; };
        if (at(r.frame) + 1e-6 < r.until) ++offFrame;
        if (r.frame - 1 > r.begunIn && at(r.frame - 1) > r.until + 1e-6) ++offFrame;
    }
    EXPECT_EQ(offFrame, 0u);
    size_t outOfOrder = 0;
    for (size_t i = 1; i < log.size(); ++i)
        if (log[i].frame == log[i - 1].frame && log[i].index <= log[i - 1].index) ++outOfOrder;
    EXPECT_EQ(outOfOrder, 0u);
    EXPECT_GT(log.size(), 50000u);
    EXPECT_TRUE(trace.empty());
}

}  // namespace
}  // namespace tabby::test

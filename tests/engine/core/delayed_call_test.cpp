// Delayed calls on game and real time, guarded by references, and Behaviour::Invoke.
#include <gtest/gtest.h>

#include "probe.h"

namespace tabby::test {
namespace {

// Schedules callbacks on a World's delayed call list, runs a known number of 1/60 s frames and
// checks the frame in which each callback fired. The tests cover the list used directly, where a
// call can be guarded by a reference to an object, and Behaviour::Invoke, which ties a call to its
// component. Mark() supplies the usual callback: it writes the current frame to firedAt, and -1
// there means that nothing has fired.
class DelayedCallsTest : public WorldTest {
protected:
    World w;
    int64_t firedAt = -1;
    std::function<void()> Mark() {
        return [this] { firedAt = Time::frameCount(); };
    }
};

struct DelayCase {
    const char* name;
    double timeScale;
    TimeBase base;
    double seconds;
    int64_t frame;  // 0: never
};

// Game delays are measured in scaled time. At scale 0.001 a frame adds 0.001 / 60 s, so a delay of
// 0.001 s still takes 60 frames, while at scale 0 a game delay never runs out.
TEST_F(DelayedCallsTest, FireOnTheFirstFrameThatReachesTheirTime) {
    const DelayCase cases[] = {
        {"game time", 1, TimeBase::Game, 1, 60},
        {"game time at scale 0.001", 0.001, TimeBase::Game, 0.001, 60},
        {"game time at scale 0", 0, TimeBase::Game, 1, 0},
        {"real time at scale 0", 0, TimeBase::Real, 1, 60},
        {"real time at scale 0.001", 0.001, TimeBase::Real, 0.5, 30},
        {"no delay: this frame's late phase", 1, TimeBase::Game, 0, 1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        World w;
        Time::setTimeScale(float(c.timeScale));
        int64_t at = -1;
        w.delayedCalls().Add(
            c.seconds, [&] { at = Time::frameCount(); }, c.base);
        w.RunFrames(200);
        EXPECT_EQ(at, c.frame == 0 ? -1 : c.frame);
        // A call that is never reached stays in the list; a fired one leaves it.
        EXPECT_EQ(w.delayedCalls().count(), c.frame == 0 ? 1u : 0u);
    }
}

TEST_F(DelayedCallsTest, AGuardedCallDoesNothingOnceItsTargetIsGone) {
    auto* target = w.CreateObject("bell");
    w.delayedCalls().Add(0.5, Mark(), TimeBase::Real, Ref<Object>(target));
    w.Destroy(target);
    // Runs past frame 30, when the call falls due, so the count of 0 shows that a guarded call is
    // dropped and not kept waiting.
    w.RunFrames(60);
    EXPECT_EQ(firedAt, -1);
    EXPECT_EQ(w.delayedCalls().count(), 0u);
}

TEST_F(DelayedCallsTest, AGuardedCallOutlivesADeactivation) {
    auto* target = w.CreateObject("bell");
    w.delayedCalls().Add(0.5, Mark(), TimeBase::Real, Ref<Object>(target));
    target->SetActive(false);
    w.RunFrames(30);
    EXPECT_EQ(firedAt, 30);
}

TEST_F(DelayedCallsTest, CancelById) {
    uint64_t id = w.delayedCalls().Add(0.1, Mark());
    EXPECT_TRUE(w.delayedCalls().Pending(id));
    w.delayedCalls().Cancel(id);
    EXPECT_FALSE(w.delayedCalls().Pending(id));
    w.RunFrames(20);
    EXPECT_EQ(firedAt, -1);
}

TEST_F(DelayedCallsTest, ACallMayScheduleAnotherForALaterFrame) {
    int64_t second = -1;
    // The inner call is added during frame 1's late phase with no delay, yet waits for frame 2.
    // Without that rule, a callback that reschedules itself could keep one frame going forever.
    w.delayedCalls().Add(0, [&] { w.delayedCalls().Add(0, [&] { second = Time::frameCount(); }); });
    w.RunFrames(3);
    EXPECT_EQ(second, 2);
}

TEST_F(DelayedCallsTest, InvokeSurvivesDeactivationButNotDestroy) {
    auto* p = MakeProbe(w, "timer");
    p->Invoke(Mark(), 0.5);
    EXPECT_TRUE(p->IsInvoking());
    p->gameObject()->SetActive(false);
    w.RunFrames(30);
    EXPECT_EQ(firedAt, 30);
    EXPECT_FALSE(p->IsInvoking());

    // Cleared because the first half left 30 here, which would hide whether the second call fired.
    firedAt = -1;
    p->Invoke(Mark(), 0.5, /*realTime=*/true);
    w.Destroy(p->gameObject());
    w.RunFrames(60);
    EXPECT_EQ(firedAt, -1);
    EXPECT_EQ(w.delayedCalls().count(), 0u);
}

TEST_F(DelayedCallsTest, CancelInvokeDropsOnlyThatBehavioursCalls) {
    auto* a = MakeProbe(w, "a");
    auto* b = MakeProbe(w, "b");
    int fired = 0;
    a->Invoke([&] { fired += 1; }, 0.1);
    b->Invoke([&] { fired += 10; }, 0.1);
    a->CancelInvoke();
    EXPECT_FALSE(a->IsInvoking());
    w.RunFrames(10);
    // The weights tell the calls apart: 11 would mean that a's call survived, 1 that b's was
    // dropped instead.
    EXPECT_EQ(fired, 10);
}

TEST_F(DelayedCallsTest, DestroyingTheComponentAloneCancelsItsInvokes) {
    auto* p = MakeProbe(w, "timer");
    p->Invoke(Mark(), 0.1);
    // Removes the component but not its object, so the call has to depend on the component itself.
    w.Destroy(p);
    w.RunFrames(20);
    EXPECT_EQ(firedAt, -1);
}

}  // namespace
}  // namespace tabby::test

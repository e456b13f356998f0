// Clocks: delta clamp, time scale, fixed step and frame count on the virtual clock.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "probe.h"

namespace tabby::test {
namespace {

// Drives a virtual clock by hand and checks what the static Time getters then report. The getters
// read the current World, which is the newest one still alive, so a test steps a World and reads
// Time without passing it along. Real deltas enter through Step, are clamped, then scaled into
// game time, and fixed steps are cut from that game time. Expected counts rest on the default
// frame of 1/60 s and the default fixed step of 0.02 s.
class Clocks : public WorldTest {
protected:
    World w;
};

TEST_F(Clocks, RealDeltaIsClampedToAThirdOfASecond) {
    w.Step(1.0);
    EXPECT_FLOAT_EQ(Time::deltaTime(), 1.0f / 3.0f);
    EXPECT_FLOAT_EQ(Time::unscaledDeltaTime(), 1.0f / 3.0f);
    EXPECT_FLOAT_EQ(Time::time(), 1.0f / 3.0f);
    EXPECT_FLOAT_EQ(Time::realtimeSinceStartup(), 1.0f);  // the wall clock is not clamped
    w.Step(0.1);
    EXPECT_FLOAT_EQ(Time::deltaTime(), 0.1f);
}

// A refused delta still counts as a frame, so three bad steps leave both clocks at 0 but
// frameCount at 3.
TEST_F(Clocks, BadDeltasCountAsZero) {
    w.Step(-1);
    w.Step(std::numeric_limits<double>::quiet_NaN());
    w.Step(std::numeric_limits<double>::infinity());
    EXPECT_EQ(Time::time(), 0.0f);
    EXPECT_EQ(Time::realtimeSinceStartup(), 0.0f);
    EXPECT_EQ(Time::frameCount(), 3);
}

struct ScaleCase {
    float scale;
    float gameAfterOneSecond;
    // Whole 0.02 s steps that fit into the scaled second: scale 0.5 gives 0.5 / 0.02 = 25, while
    // scale 0.001 gives 0.001 s, too short for even one.
    int fixedUpdatesInOneSecond;
};

TEST_F(Clocks, TimeScaleScalesGameTimeOnly) {
    const ScaleCase cases[] = {{1, 1, 50}, {0.5f, 0.5f, 25}, {0.001f, 0.001f, 0}, {0, 0, 0}, {2, 2, 100}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.scale);
        // Shadows the fixture's world and becomes the current one, so each case starts from frame
        // 0 and time 0.
        World w;
        auto* p = MakeProbe(w, "p");
        Time::setTimeScale(c.scale);
        w.RunFrames(60);
        EXPECT_NEAR(Time::time(), c.gameAfterOneSecond, 1e-5);
        EXPECT_NEAR(Time::deltaTime(), c.scale / 60.0f, 1e-6);
        EXPECT_NEAR(Time::unscaledTime(), 1.0, 1e-5);
        EXPECT_NEAR(Time::unscaledDeltaTime(), 1.0 / 60.0, 1e-6);
        EXPECT_EQ(Time::frameCount(), 60);
        EXPECT_EQ(p->fixedUpdates, c.fixedUpdatesInOneSecond);
        EXPECT_EQ(p->updates, 60);  // frames go on at any scale
    }
}

TEST_F(Clocks, ANegativeTimeScaleIsRefused) {
    LogCapture log;
    Time::setTimeScale(0.5f);
    // Zero is a valid scale, as the cases above show; negative values and NaN are refused with one
    // log line each, and the last good value stays.
    Time::setTimeScale(-1);
    Time::setTimeScale(std::numeric_limits<float>::quiet_NaN());
    EXPECT_EQ(Time::timeScale(), 0.5f);
    EXPECT_EQ(log.count("time scale"), 2);
}

TEST_F(Clocks, TheFixedStepIsSettable) {
    auto* p = MakeProbe(w, "p");
    EXPECT_FLOAT_EQ(Time::fixedDeltaTime(), 0.02f);
    Time::setFixedDeltaTime(0.01f);
    w.RunFrames(60);
    EXPECT_EQ(p->fixedUpdates, 100);
    LogCapture log;
    // Unlike the time scale, a fixed step of zero is refused too.
    Time::setFixedDeltaTime(0);
    Time::setFixedDeltaTime(-0.5f);
    EXPECT_FLOAT_EQ(Time::fixedDeltaTime(), 0.01f);
    EXPECT_EQ(log.count("fixed step"), 2);
}

TEST_F(Clocks, InsideAFixedStepTimeReadsTheFixedClock) {
    auto* p = MakeProbe(w, "p");
    std::vector<float> deltas, times;
    p->onFixedUpdate = [&](Probe&) {
        deltas.push_back(Time::deltaTime());
        times.push_back(Time::time());
    };
    w.RunFrames(6);  // 0.1 s: five fixed steps
    ASSERT_EQ(deltas.size(), 5u);
    for (size_t i = 0; i < deltas.size(); ++i) {
        EXPECT_FLOAT_EQ(deltas[i], 0.02f);
        // The fixed clock already includes the running step: the first callback reads 0.02, the
        // fifth 0.10.
        EXPECT_NEAR(times[i], 0.02 * double(i + 1), 1e-6);
    }
    EXPECT_NEAR(Time::deltaTime(), 1.0 / 60.0, 1e-6);  // outside the step again
}

TEST_F(Clocks, AHitchRunsTheFixedStepsItHolds) {
    auto* p = MakeProbe(w, "p");
    // 0.3333 / 0.02 is 16.67, and the part step left over does not run.
    w.Step(1.0);  // clamped to 1/3 s: 16 whole steps of 0.02
    EXPECT_EQ(p->fixedUpdates, 16);
}

TEST_F(Clocks, RunSecondsStepsWholeFrames) {
    w.RunSeconds(2.5);
    EXPECT_EQ(Time::frameCount(), 150);
    EXPECT_NEAR(Time::time(), 2.5, 1e-5);
    // The second argument is the frame rate, so one second adds 30 frames to the 150 from 2.5 s at
    // 60.
    w.RunSeconds(1, 30);
    EXPECT_EQ(Time::frameCount(), 180);
    EXPECT_NEAR(Time::realtimeSinceStartup(), 3.5, 1e-5);
}

TEST_F(Clocks, EachWorldHasItsOwnClockAndTheNewestIsCurrent) {
    w.RunFrames(10);
    {
        auto other = std::make_unique<World>();
        EXPECT_EQ(World::Current(), other.get());
        EXPECT_EQ(Time::frameCount(), 0);
        auto third = std::make_unique<World>();
        // Removing a world that is not the newest must leave the current one alone; only when the
        // newest ends does an older survivor take over.
        other.reset();  // ends out of order
        EXPECT_EQ(World::Current(), third.get());
        third.reset();
    }
    EXPECT_EQ(World::Current(), &w);
    EXPECT_EQ(Time::frameCount(), 10);
}

}  // namespace
}  // namespace tabby::test

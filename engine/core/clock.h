// Clocks of the frame loop: game time (scaled by the time scale) and real time (not), their
// deltas, the fixed step and the frame count. `Time` reads the current world's clock.
#pragma once
#include <cstdint>

namespace tabby {

struct Clock {
    double time = 0;                  // game seconds since start
    double deltaTime = 0;             // game seconds of this frame
    double unscaledTime = 0;          // real seconds of all frames (clamped deltas)
    double unscaledDeltaTime = 0;     // real seconds of this frame, clamped to maximumDeltaTime
    double realtimeSinceStartup = 0;  // real seconds since start-up
    double fixedTime = 0;             // game time of the last fixed step
    double fixedDeltaTime = 0.02;     // the fixed step
    double fixedAccumulator = 0;
    double timeScale = 1;
    double maximumDeltaTime = 1.0 / 3.0;
    double levelLoadTime = 0;  // game time when the active scene was loaded singly
    int64_t frameCount = 0;
    bool inFixedStep = false;
};

namespace detail {
// The clock of the running world (World sets it; a detached clock when no world runs). Read
// inline by Time, since game code reads the clock many times a frame.
extern Clock* currentClock;
void SetCurrentClock(Clock* c);  // null: the detached clock
}  // namespace detail

// Static access to the current world's clock, as game code reads it.
struct Time {
    static float time() {
        const Clock& c = *detail::currentClock;
        return float(c.inFixedStep ? c.fixedTime : c.time);
    }
    // The fixed step inside FixedUpdate.
    static float deltaTime() {
        const Clock& c = *detail::currentClock;
        return float(c.inFixedStep ? c.fixedDeltaTime : c.deltaTime);
    }
    static float unscaledTime() { return float(detail::currentClock->unscaledTime); }
    static float unscaledDeltaTime() { return float(detail::currentClock->unscaledDeltaTime); }
    static float realtimeSinceStartup() { return float(detail::currentClock->realtimeSinceStartup); }
    static float fixedDeltaTime() { return float(detail::currentClock->fixedDeltaTime); }
    static void setFixedDeltaTime(float s);
    static float fixedTime() { return float(detail::currentClock->fixedTime); }
    static float timeScale() { return float(detail::currentClock->timeScale); }
    static void setTimeScale(float s);  // negative values are refused with an error line
    static float timeSinceLevelLoad() {
        const Clock& c = *detail::currentClock;
        return float(c.time - c.levelLoadTime);
    }
    static int64_t frameCount() { return detail::currentClock->frameCount; }
    static double timeD() { return detail::currentClock->time; }
    static double realtimeD() { return detail::currentClock->realtimeSinceStartup; }
};

}  // namespace tabby

// Clocks of the frame loop: game time (scaled by the time scale) and real time (not), their
// deltas, the fixed step and the frame count. `Time` reads the current world's clock.
#pragma once
#include <cstdint>

namespace tabby {

struct Clock {
    double time = 0;                 // game seconds since start
    double deltaTime = 0;            // game seconds of this frame
    double unscaledTime = 0;         // real seconds of all frames (clamped deltas)
    double unscaledDeltaTime = 0;    // real seconds of this frame, clamped to maximumDeltaTime
    double realtimeSinceStartup = 0; // real seconds since start-up
    double fixedTime = 0;            // game time of the last fixed step
    double fixedDeltaTime = 0.02;    // the fixed step
    double fixedAccumulator = 0;
    double timeScale = 1;
    double maximumDeltaTime = 1.0 / 3.0;
    double levelLoadTime = 0;        // game time when the active scene was loaded singly
    int64_t frameCount = 0;
    bool inFixedStep = false;
};

// Static access to the current world's clock, as game code reads it.
struct Time {
    static float time();
    static float deltaTime();  // the fixed step inside FixedUpdate
    static float unscaledTime();
    static float unscaledDeltaTime();
    static float realtimeSinceStartup();
    static float fixedDeltaTime();
    static void setFixedDeltaTime(float s);
    static float fixedTime();
    static float timeScale();
    static void setTimeScale(float s);  // negative values are refused with an error line
    static float timeSinceLevelLoad();
    static int64_t frameCount();
    static double timeD();
    static double realtimeD();
};

}  // namespace tabby

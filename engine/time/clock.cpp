/*
 * Answers game code's questions about time from one Clock, looked up afresh on every call: the
 * current world's, or a detached one. The clock keeps seconds as doubles, which the float
 * accessors narrow on the way out and timeD and realtimeD return in full. Setters check their
 * input before they touch the clock.
 */
#include "engine/time/clock.h"

#include <cmath>

#include "engine/core/log.h"
#include "engine/core/world.h"

namespace tabby {
namespace {
Clock g_detached;  // read when no world runs
inline Clock& C() {
    World* w = World::Current();
    return w ? w->clock() : g_detached;
}
}  // namespace

// Switches together with deltaTime(), so a fixed step sees a matching time and delta.
float Time::time() { return float(C().inFixedStep ? C().fixedTime : C().time); }
double Time::timeD() { return C().time; }
float Time::deltaTime() { return float(C().inFixedStep ? C().fixedDeltaTime : C().deltaTime); }
float Time::unscaledTime() { return float(C().unscaledTime); }
float Time::unscaledDeltaTime() { return float(C().unscaledDeltaTime); }
float Time::realtimeSinceStartup() { return float(C().realtimeSinceStartup); }
double Time::realtimeD() { return C().realtimeSinceStartup; }
float Time::fixedDeltaTime() { return float(C().fixedDeltaTime); }
void Time::setFixedDeltaTime(float s) {
    // Written as a negation so that NaN is refused too; the old step then stays.
    if (!(s > 0) || !std::isfinite(s)) {
        LogError("fixed step must be a positive number of seconds");
        return;
    }
    C().fixedDeltaTime = s;
}
float Time::fixedTime() { return float(C().fixedTime); }
float Time::timeScale() { return float(C().timeScale); }
void Time::setTimeScale(float s) {
    if (!(s >= 0) || !std::isfinite(s)) {
        LogError("time scale must be zero or more");
        return;
    }
    C().timeScale = s;
}
float Time::timeSinceLevelLoad() { return float(C().time - C().levelLoadTime); }
int64_t Time::frameCount() { return C().frameCount; }

}  // namespace tabby

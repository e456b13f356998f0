/*
 * Holds the pointer to the clock that Time reads, and the checked setters for the fixed step and
 * the time scale, which write to whichever clock is current.
 */
#include "engine/core/clock.h"

#include <cmath>

#include "engine/core/log.h"

namespace tabby {
namespace {
Clock g_detached;  // read when no world runs
}  // namespace

namespace detail {
Clock* currentClock = &g_detached;
void SetCurrentClock(Clock* c) { currentClock = c ? c : &g_detached; }
}  // namespace detail

void Time::setFixedDeltaTime(float s) {
    // Negated so that NaN is refused too, since comparing it gives false.
    if (!(s > 0) || !std::isfinite(s)) {
        LogError("fixed step must be a positive number of seconds");
        return;
    }
    detail::currentClock->fixedDeltaTime = s;
}

void Time::setTimeScale(float s) {
    if (!(s >= 0) || !std::isfinite(s)) {
        LogError("time scale must be zero or more");
        return;
    }
    detail::currentClock->timeScale = s;
}

}  // namespace tabby

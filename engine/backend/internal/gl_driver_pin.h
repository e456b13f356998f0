// KeepGlDriversLoaded: keeps the GL drivers the window loaded in memory until the process ends.
//
// Mesa's drivers (swrast_dri.so and the other *_dri.so) keep a few allocations (240 bytes with
// the software renderer) reachable only from their own globals. EGL unloads the driver when SDL
// closes the display at exit, after which the leak checker finds those blocks unreachable and,
// with the driver gone, cannot even name it; the report looks like a leak of the game's. Marking
// the drivers as never unloaded (what their unloading at exit would gain is nothing) keeps their
// memory reachable, so a sanitizer run of the window reports only the game's own leaks.
#pragma once

namespace tabby {

// Call with a GL context current (the driver is loaded by then). Safe to call more than once.
void KeepGlDriversLoaded();

}  // namespace tabby

/*
 * Writes the process-wide screen state, keeping a requested width and height at least 1.
 */
#include "engine/render/screen.h"

namespace tabby {

void Screen::SetResolution(int width, int height, bool full) {
    width_ = width < 1 ? 1 : width;
    height_ = height < 1 ? 1 : height;
    fullScreen = full;
}

// These values repeat the header's initialisers; change both together.
void Screen::Reset() {
    width_ = 1920;
    height_ = 1080;
    fullScreen = true;
    sleepTimeout = SleepTimeout::SystemSetting;
    dpi = 160;
}

}  // namespace tabby

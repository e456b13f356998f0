// Screen: the size of the drawing surface in pixels, full-screen mode and the sleep timeout.
// Process-wide, like the device it stands for. The window front end reads the requested
// resolution and reports the real one back with SetResolution; headless runs keep 1920x1080.
#pragma once

namespace tabby {

// Values of Screen::sleepTimeout.
struct SleepTimeout {
    static constexpr int NeverSleep = -1;     // keep the display on
    static constexpr int SystemSetting = -2;  // follow the device setting
};

class Screen {
public:
    static int width() { return width_; }
    static int height() { return height_; }
    // Sets the drawing size (values below 1 are raised to 1) and the full-screen mode.
    static void SetResolution(int width, int height, bool fullScreen);
    static inline bool fullScreen = true;
    static inline int sleepTimeout = SleepTimeout::SystemSetting;
    static inline float dpi = 160;
    // Back to the start-up state (tests).
    static void Reset();

private:
    static inline int width_ = 1920;
    static inline int height_ = 1080;
};

// Application-wide run settings.
struct Application {
    // Frames per second the front end aims for; -1 lets the platform decide.
    static inline int targetFrameRate = -1;
    static inline bool runInBackground = false;
    static void Reset() {
        targetFrameRate = -1;
        runInBackground = false;
    }
};

}  // namespace tabby

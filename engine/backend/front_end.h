// FrontEnd: the game in a desktop window. Opens an SDL2 window with an OpenGL 3.3 core
// context, runs the world's frames on the real clock (vsync), feeds it mouse, touch and key
// input (WASD/arrows drive the movement stick, a right-button drag the look axes, Escape is
// the back key), draws the scene, the interface and the simulated ads, and can write a PNG of
// the window after a number of frames. A full-screen ad suspends the game's frames while it
// shows, as on phones; the simulated ad service runs on the frames' clock (its reward
// countdown is the one on screen).
#pragma once
#include <functional>
#include <memory>
#include <string>

namespace tabby {

class World;
class SimulatedAdService;

struct FrontEndOptions {
    int width = 1280;
    int height = 720;
    bool fullscreen = false;
    bool vsync = true;
    std::string contentDir = "content";
    std::string fontPath = "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf";
    std::string screenshotPath;    // written after `frames` frames when set
    int frames = -1;               // stop after this many frames (-1: until the player quits)
    double fixedFrameSeconds = 0;  // > 0: step the world by this much per frame (repeatable shots)
    // The process ends right after the window closes: the audio device is paused and it and the
    // GL context are left to the operating system, instead of waiting on their threads.
    bool abandonAtExit = false;
};

class FrontEnd {
public:
    // Frames the driver may hold before Present waits for the oldest to finish.
    static constexpr int kFramesInFlight = 2;
    FrontEnd();
    ~FrontEnd();
    // Opens the window; false with a message in `error` when no display can be opened.
    bool Open(const FrontEndOptions& options, std::string& error);
    // Runs until the player quits, the game quits, or the frame limit; returns the exit status
    // (1 when the screenshot asked for could not be written).
    int Run(World& world, SimulatedAdService* ads, const std::function<void(double now)>& perFrame = {});
    // Draws one picture of the world and the ads into the back buffer, and shows it.
    void Draw(World& world, const SimulatedAdService* ads);
    void Present();
    // Handles the window's own events (resizes) and drops the player's input: for runs that a
    // script drives.
    void DrainWindowEvents();
    // Writes the current back buffer as a PNG; false (with an error line) on failure.
    bool SaveScreenshot(const std::string& path);

private:
    struct Impl;
    std::unique_ptr<Impl> impl_;
};

}  // namespace tabby

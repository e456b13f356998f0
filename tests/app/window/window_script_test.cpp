// Scripts shown in a window (SDL's offscreen driver): the runner draws each frame it plays and
// saves pictures at screenshot steps; a headless run of the same script takes none.
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "app/playthrough.h"

namespace tabby::app {
namespace {

namespace fs = std::filesystem;
const std::string kBasic = std::string(TABBY_SOURCE_DIR) + "/tests/app/fixtures/basic";

// A script shown in a window (SDL's offscreen driver here) saves the frame at each screenshot
// step; a headless run of the same script takes none and says so.
TEST(Playthrough, ScreenshotsInAWindowAndNoneHeadless) {
    setenv("SDL_VIDEODRIVER", "offscreen", 1);
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    fs::path dir = fs::temp_directory_path() / ("tabby_shots_" + std::to_string(::getpid()));
    fs::path shot = dir / "sub" / "title.png";
    fs::path file = dir / "script.txt";
    fs::create_directories(dir);
    std::ofstream(file) << "scene 0\nframes 3\nscreenshot " << shot.string() << "\n";
    std::ostringstream out;
    int status = RunWindowScript(file.string(), kBasic, "", false, ScriptWindow{320, 200, false}, out);
    EXPECT_EQ(status, 0) << out.str();
    EXPECT_NE(out.str().find("line 3: screenshot " + shot.string() + ": ok: saved"), std::string::npos) << out.str();
    EXPECT_TRUE(fs::is_regular_file(shot));
    fs::remove(shot);
    std::ofstream(file) << "scene 0\nscreenshot " << shot.string() << "\n";
    std::ostringstream headless;
    EXPECT_EQ(RunHeadless(file.string(), kBasic, "", false, headless), 0);
    EXPECT_NE(headless.str().find("line 2: screenshot " + shot.string() + ": ok: no window in a headless run"),
              std::string::npos)
        << headless.str();
    EXPECT_FALSE(fs::exists(shot));
    fs::remove_all(dir);
}

}  // namespace
}  // namespace tabby::app

// Command-line options of `tabby`.
//   tabby [--windowed|--fullscreen] [--size WxH] [--data-dir DIR] [--content DIR]
//         [--screenshot FILE --frames N]                         the game in a window
//   tabby --headless --script FILE [--data-dir DIR] [--content DIR] [--verbose]
//   tabby --script FILE [--size WxH] ...   the same playthrough shown in a window, frame by
//                                          frame; its `screenshot FILE` steps write pictures
//   tabby --check-content DIR
//   tabby --make-board FILE [--grid CxR] [--seed N] [--time SECONDS] [--category NAME] WORD...
#pragma once
#include <string>
#include <vector>

namespace tabby::app {

enum class AppMode { Window, Headless, WindowScript, CheckContent, MakeBoard, Help, Version };

struct AppOptions {
    AppMode mode = AppMode::Window;
    std::string script;       // --script
    std::string dataDir;      // --data-dir: the save folder (empty: memory store headless, default folder windowed)
    std::string contentDir;   // --content, or the folder given to --check-content
    bool verbose = false;     // --verbose: game log lines to stderr in headless runs
    bool fullscreen = false;  // --fullscreen (--windowed, the default, turns it off)
    int width = 1280;         // --size WxH
    int height = 720;
    std::string screenshot;              // --screenshot FILE: a PNG of the window after --frames N frames
    int frames = -1;                     // --frames N: stop after N frames (-1: play until quit)
    std::vector<std::string> makeBoard;  // the words after --make-board (make_board.h reads them)
};

// Parses argv. False with `error` set on an unknown option or a missing value.
bool ParseOptions(const std::vector<std::string>& args, AppOptions& out, std::string& error);
const char* UsageText();
// The built-in content pack's folder (used when --content is not given).
std::string DefaultContentDir();

}  // namespace tabby::app

// Command-line options of `tabby`.
//   tabby [--data-dir DIR] [--content DIR]                       the game in a window
//   tabby --headless --script FILE [--data-dir DIR] [--content DIR] [--verbose]
//   tabby --check-content DIR
#pragma once
#include <string>
#include <vector>

namespace tabby::app {

enum class AppMode { Window, Headless, CheckContent, Help };

struct AppOptions {
    AppMode mode = AppMode::Window;
    std::string script;      // --script
    std::string dataDir;     // --data-dir: the save folder (empty: memory store headless, default folder windowed)
    std::string contentDir;  // --content, or the folder given to --check-content
    bool verbose = false;    // --verbose: game log lines to stderr in headless runs
    // Window mode options go here (--windowed, a size, ...) when the window front end lands.
};

// Parses argv. False with `error` set on an unknown option or a missing value.
bool ParseOptions(const std::vector<std::string>& args, AppOptions& out, std::string& error);
const char* UsageText();
// The built-in content pack's folder (used when --content is not given).
std::string DefaultContentDir();

}  // namespace tabby::app

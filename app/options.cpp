/*
 * Turns the command line into one AppOptions value or an error text. ParseOptions first collects
 * flags and values in a single pass, then settles the mode once the whole line is known, so the
 * order of --headless, --script and --check-content does not matter. Combinations that make no
 * sense together are refused in that second stage, and an empty content folder gets its default
 * last. A mode left untouched stays Window.
 */
#include "app/options.h"

#include <cstdio>
#include <cstdlib>

namespace tabby::app {

const char* UsageText() {
    return "usage:\n"
           "  tabby [--windowed|--fullscreen] [--size WxH] [--data-dir DIR] [--content DIR]\n"
           "        [--screenshot FILE --frames N]\n"
           "  tabby --headless --script FILE [--data-dir DIR] [--content DIR] [--verbose]\n"
           "  tabby --script FILE [--size WxH] [--data-dir DIR] [--content DIR] [--verbose]\n"
           "  tabby --check-content DIR\n"
           "  tabby --make-board FILE [--grid CxR] [--seed N] [--time SECONDS] [--category NAME] WORD...\n"
           "  tabby --help | --version\n";
}

std::string DefaultContentDir() {
#ifdef TABBY_DEFAULT_CONTENT_DIR
    // The folder is fixed when the program is built; without the macro, "content" is looked up
    // relative to the working directory.
    return TABBY_DEFAULT_CONTENT_DIR;
#else
    return "content";
#endif
}

bool ParseOptions(const std::vector<std::string>& args, AppOptions& out, std::string& error) {
    out = AppOptions{};
    bool headless = false, check = false;
    // The board maker takes the rest of the line as its own arguments.
    if (!args.empty() && args[0] == "--make-board") {
        // Recognised only as the first word; further along the line it ends up as an unknown
        // option.
        out.mode = AppMode::MakeBoard;
        out.makeBoard.assign(args.begin() + 1, args.end());
        return true;
    }
    // Takes the word after option i and moves i onto it, so the loop does not read the value as an
    // option. A missing or empty value fails, but one that starts with "--" is accepted.
    auto value = [&](size_t& i, std::string& dst) {
        if (i + 1 >= args.size() || args[i + 1].empty()) {
            error = args[i] + " needs a value";
            return false;
        }
        dst = args[++i];
        return true;
    };
    for (size_t i = 0; i < args.size(); ++i) {
        const std::string& a = args[i];
        if (a == "--headless")
            headless = true;
        else if (a == "--verbose")
            out.verbose = true;
        else if (a == "--help" || a == "-h")
            out.mode = AppMode::Help;
        else if (a == "--version")
            out.mode = AppMode::Version;
        else if (a == "--windowed")
            out.fullscreen = false;
        else if (a == "--fullscreen")
            out.fullscreen = true;
        else if (a == "--screenshot") {
            if (!value(i, out.screenshot)) return false;
        } else if (a == "--size") {
            std::string v;
            if (!value(i, v)) return false;
            int w = 0, h = 0;
            char tail = 0;
            // Exactly two fields must match: "1280x720" gives 2, "1280x720p" gives 3 through the
            // %c, and "1280" gives 1.
            if (std::sscanf(v.c_str(), "%dx%d%c", &w, &h, &tail) != 2 || w < 64 || h < 64 || w > 16384 || h > 16384) {
                error = "--size takes WIDTHxHEIGHT, each from 64 to 16384 (got " + v + ")";
                return false;
            }
            out.width = w;
            out.height = h;
        } else if (a == "--frames") {
            std::string v;
            if (!value(i, v)) return false;
            char* end = nullptr;
            long n = std::strtol(v.c_str(), &end, 10);
            // A leftover character, as in "12a", leaves *end non-zero. The upper bound keeps the
            // cast to int in range.
            if (!end || *end || n < 1 || n > 100000000) {
                error = "--frames takes a whole number of frames, at least 1 (got " + v + ")";
                return false;
            }
            out.frames = int(n);
        } else if (a == "--script") {
            if (!value(i, out.script)) return false;
        } else if (a == "--data-dir") {
            if (!value(i, out.dataDir)) return false;
        } else if (a == "--content") {
            if (!value(i, out.contentDir)) return false;
        } else if (a == "--check-content") {
            // Shares contentDir with --content, so whichever comes last on the line sets the
            // folder.
            check = true;
            if (!value(i, out.contentDir)) return false;
        } else {
            error = "unknown option " + a;
            return false;
        }
    }
    // Skips the combination checks and the default folder, but a bad option anywhere on the line
    // has already failed in the loop.
    if (out.mode == AppMode::Help || out.mode == AppMode::Version) return true;
    // A negative count means --frames was not given, since parsed counts start at 1.
    if (!out.screenshot.empty() && out.frames < 0) {
        error = "--screenshot needs --frames N";
        return false;
    }
    if (check && headless) {
        error = "--check-content and --headless do not go together";
        return false;
    }
    if (check)
        out.mode = AppMode::CheckContent;
    else if (headless) {
        if (out.script.empty()) {
            error = "--headless needs --script FILE";
            return false;
        }
        out.mode = AppMode::Headless;
    } else if (!out.script.empty()) {
        // A playthrough in a window: the same virtual clock, plus pictures at `screenshot` steps.
        if (!out.screenshot.empty() || out.frames >= 0) {
            error = "--script takes its pictures from `screenshot` steps, not --screenshot or --frames";
            return false;
        }
        out.mode = AppMode::WindowScript;
    }
    if (out.contentDir.empty()) out.contentDir = DefaultContentDir();
    return true;
}

}  // namespace tabby::app

#include "app/options.h"

namespace tabby::app {

const char* UsageText() {
    return "usage:\n"
           "  tabby [--data-dir DIR] [--content DIR]\n"
           "  tabby --headless --script FILE [--data-dir DIR] [--content DIR] [--verbose]\n"
           "  tabby --check-content DIR\n";
}

std::string DefaultContentDir() {
#ifdef TABBY_DEFAULT_CONTENT_DIR
    return TABBY_DEFAULT_CONTENT_DIR;
#else
    return "content";
#endif
}

bool ParseOptions(const std::vector<std::string>& args, AppOptions& out, std::string& error) {
    out = AppOptions{};
    bool headless = false, check = false;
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
        if (a == "--headless") headless = true;
        else if (a == "--verbose") out.verbose = true;
        else if (a == "--help" || a == "-h") out.mode = AppMode::Help;
        else if (a == "--script") { if (!value(i, out.script)) return false; }
        else if (a == "--data-dir") { if (!value(i, out.dataDir)) return false; }
        else if (a == "--content") { if (!value(i, out.contentDir)) return false; }
        else if (a == "--check-content") {
            check = true;
            if (!value(i, out.contentDir)) return false;
        } else {
            error = "unknown option " + a;
            return false;
        }
    }
    if (out.mode == AppMode::Help) return true;
    if (check && headless) {
        error = "--check-content and --headless do not go together";
        return false;
    }
    if (check) out.mode = AppMode::CheckContent;
    else if (headless) {
        if (out.script.empty()) {
            error = "--headless needs --script FILE";
            return false;
        }
        out.mode = AppMode::Headless;
    } else if (!out.script.empty()) {
        error = "--script needs --headless";
        return false;
    }
    if (out.contentDir.empty()) out.contentDir = DefaultContentDir();
    return true;
}

}  // namespace tabby::app

// tabby: the game. Options are parsed in options.cpp; each mode runs from its own file.
#include <iostream>

#include "app/check_content.h"
#include "app/options.h"
#include "app/playthrough.h"

int main(int argc, char** argv) {
    using namespace tabby::app;
    std::vector<std::string> args(argv + 1, argv + argc);
    AppOptions opts;
    std::string error;
    if (!ParseOptions(args, opts, error)) {
        std::cerr << "tabby: " << error << "\n" << UsageText();
        return 2;
    }
    switch (opts.mode) {
        case AppMode::Help:
            std::cout << UsageText();
            return 0;
        case AppMode::CheckContent:
            return RunContentCheck(opts.contentDir, std::cout);
        case AppMode::Headless:
            return RunHeadless(opts.script, opts.contentDir, opts.dataDir, opts.verbose, std::cout);
        case AppMode::Window:
            // The window front end (SDL2) starts here: RunWindowed(opts) once it lands.
            std::cerr << "tabby: the window mode is not part of this build yet; use --headless --script FILE\n";
            return 1;
    }
    return 1;
}

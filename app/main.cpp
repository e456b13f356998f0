// tabby: the game. Options are parsed in options.cpp; each mode runs from its own file.
#include <cstdio>
#include <cstdlib>
#include <iostream>

#include "app/check_content.h"
#include "app/make_board.h"
#include "app/options.h"
#include "app/playthrough.h"
#include "app/windowed.h"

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
        case AppMode::MakeBoard:
            return RunMakeBoard(opts.makeBoard, std::cout, std::cerr);
        case AppMode::Headless:
            return RunHeadless(opts.script, opts.contentDir, opts.dataDir, opts.verbose, std::cout);
        case AppMode::WindowScript: {
            ScriptWindow window{opts.width, opts.height, opts.fullscreen};
            return RunWindowScript(opts.script, opts.contentDir, opts.dataDir, opts.verbose, window, std::cout);
        }
        case AppMode::Version:
            std::cout << "Tabby Town " << TABBY_VERSION << "\n";
            return 0;
        case AppMode::Window: {
            // Everything that keeps the player's data is closed by now (the save store synced,
            // the logs flushed); the window left its audio and drawing threads to the system,
            // so the process ends without waiting on them.
            const int status = RunWindowed(opts);
            std::cout.flush();
            std::cerr.flush();
            std::fflush(nullptr);
            std::_Exit(status);
        }
    }
    return 1;
}

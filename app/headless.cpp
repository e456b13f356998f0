// The scripted runs: content pack, services, world, script; headless or with a window that
// draws only when a `screenshot` step asks for a picture.
#include <filesystem>

#include "app/playthrough.h"
#include "app/runner_services.h"
#include "engine/backend/front_end.h"
#include "engine/content/content_pack.h"
#include "engine/core/world.h"
#include "engine/model/model_library.h"
#include "engine/prefs/save_folder_lock.h"
#include "engine/render/screen.h"

namespace tabby::app {

namespace {

int RunScript(const std::string& scriptPath, const std::string& contentDir, const std::string& dataDir, bool verbose,
              std::ostream& out, const ScriptWindow* window) {
    std::string text, error;
    std::vector<ScriptStep> steps;
    if (!ReadScriptFile(scriptPath, text, error) || !ParseScript(text, steps, error)) {
        out << scriptPath << ": " << error << "\n";
        return 1;
    }
    if (steps.empty()) {
        out << scriptPath << ": the script has no steps\n";
        return 1;
    }
    SetLogToStderr(verbose);
    ContentPack pack;
    ContentReport report;
    ScopedModelReader models(pack.FileReader());
    if (pack.Open(contentDir, report)) pack.Check(report, false);
    if (window && report.ok()) pack.LoadAssets(report);
    if (!report.ok()) {
        out << report.ToString() << contentDir << ": the content pack has errors; nothing was played\n";
        SetLogToStderr(true);
        return 1;
    }
    SaveFolderLock lock;  // a save folder is played by one game at a time
    if (!dataDir.empty()) {
        std::error_code ec;
        std::filesystem::create_directories(dataDir, ec);
        std::string lockError;
        if (!lock.Acquire(dataDir, lockError)) {
            out << "tabby: " << lockError << "\n";
            SetLogToStderr(true);
            return 1;
        }
    }
    bool ok = false;
    if (!window) Screen::Reset();  // headless runs lay out for 1920x1080 unless a step says otherwise
    {
        RunnerServices services(dataDir);
        World world;
        services.AttachTo(world);
        pack.RegisterScenes(world);
        Playthrough play(world, services, out);
        FrontEnd frontEnd;
        if (window) {
            FrontEndOptions fo;
            fo.width = window->width;
            fo.height = window->height;
            fo.vsync = false;
            fo.contentDir = contentDir;
            if (!frontEnd.Open(fo, error)) {
                out << "tabby: " << error << "\n";
                SetLogToStderr(true);
                return 1;
            }
            play.SetScreenshot([&](const std::string& path, std::string& err) {
                frontEnd.Draw(world, &services.ads);
                if (frontEnd.SaveScreenshot(path)) return true;
                err = "cannot write " + path;
                return false;
            });
        }
        ok = play.Run(steps);
    }
    SetLogToStderr(true);
    return ok ? 0 : 1;
}

}  // namespace

int RunHeadless(const std::string& scriptPath, const std::string& contentDir, const std::string& dataDir, bool verbose,
                std::ostream& out) {
    return RunScript(scriptPath, contentDir, dataDir, verbose, out, nullptr);
}

int RunWindowScript(const std::string& scriptPath, const std::string& contentDir, const std::string& dataDir,
                    bool verbose, const ScriptWindow& window, std::ostream& out) {
    return RunScript(scriptPath, contentDir, dataDir, verbose, out, &window);
}

}  // namespace tabby::app

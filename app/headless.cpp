// The scripted runs: content pack, services, world, script; headless, or shown in a window
// that draws every frame the script plays (on the script's clock) and saves pictures at its
// `screenshot` steps.
#include <filesystem>
#include <memory>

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

// Draws each frame the script plays into the window, and saves pictures of it.
class WindowView final : public PlaythroughView {
public:
    WindowView(FrontEnd& frontEnd, World& world, const SimulatedAdService& ads)
        : frontEnd_(frontEnd), world_(world), ads_(ads) {}
    void ShowFrame() override {
        frontEnd_.Draw(world_, &ads_);
        frontEnd_.Present();
        frontEnd_.DrainWindowEvents();
    }
    bool SaveScreenshot(const std::string& path, std::string& error) override {
        std::error_code ec;
        std::filesystem::path parent = std::filesystem::path(path).parent_path();
        if (!parent.empty()) std::filesystem::create_directories(parent, ec);
        frontEnd_.Draw(world_, &ads_);
        if (!frontEnd_.SaveScreenshot(path)) return error = "cannot write " + path, false;
        frontEnd_.Present();
        return true;
    }

private:
    FrontEnd& frontEnd_;
    World& world_;
    const SimulatedAdService& ads_;
};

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
        FrontEnd frontEnd;
        std::unique_ptr<WindowView> view;
        if (window) {
            FrontEndOptions fo;
            fo.width = window->width;
            fo.height = window->height;
            fo.fullscreen = window->fullscreen;
            fo.vsync = false;  // the script's clock sets the pace, not the display
            fo.contentDir = contentDir;
            if (!frontEnd.Open(fo, error)) {
                out << "tabby: " << error << "\n";
                SetLogToStderr(true);
                return 1;
            }
            view = std::make_unique<WindowView>(frontEnd, world, services.ads);
        }
        Playthrough play(world, services, out, view.get());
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

#include "app/windowed.h"

#include <filesystem>
#include <fstream>
#include <iostream>

#include "app/game_services.h"
#include "engine/backend/front_end.h"
#include "engine/content/content_pack.h"
#include "engine/core/log.h"
#include "engine/core/scene_manager.h"
#include "engine/core/world.h"
#include "engine/model/model_library.h"
#include "engine/prefs/prefs.h"
#include "engine/prefs/sqlite_pref_store.h"
#include "engine/services/local_analytics_log.h"
#include "engine/services/simulated_ad_service.h"

namespace tabby::app {

namespace {
// Copies every log line to a file in the save folder (the newest run replaces the last).
class LogFile {
public:
    explicit LogFile(const std::filesystem::path& path) : out_(path, std::ios::trunc) {
        if (out_)
            id_ = AddLogSink([this](const LogLine& l) {
                static const char* kLevel[] = {"", "warning: ", "error: "};
                out_ << kLevel[int(l.level)] << l.text << '\n';
                out_.flush();
            });
    }
    ~LogFile() {
        if (id_) RemoveLogSink(id_);
    }

private:
    std::ofstream out_;
    int id_ = 0;
};
}  // namespace

int RunWindowed(const AppOptions& o) {
    ContentPack pack;
    ContentReport report;
    ScopedModelReader models(pack.FileReader());
    if (pack.Open(o.contentDir, report)) pack.Check(report, false);
    if (report.ok()) pack.LoadAssets(report);
    if (!report.ok()) {
        std::cerr << report.ToString() << o.contentDir << ": the content pack has errors; the game cannot start\n";
        return 1;
    }
    std::filesystem::path data =
        o.dataDir.empty() ? std::filesystem::path(DefaultSaveFolder()) : std::filesystem::path(o.dataDir);
    std::error_code ec;
    std::filesystem::create_directories(data, ec);
    LogFile logFile(data / "tabby.log");

    SqlitePrefStore prefs((data / SqlitePrefStore::kFileName).string());
    SimulatedAdService ads;
    ads.LoadConfigFile(std::filesystem::path(o.contentDir) / "config" / "ads.json");
    LocalAnalyticsLog analytics(data / "analytics.jsonl");
    GameServices services({.prefs = &prefs, .ads = &ads, .analytics = &analytics});  // the desktop device

    int status = 0;
    {
        FrontEndOptions fo;
        fo.width = o.width;
        fo.height = o.height;
        fo.fullscreen = o.fullscreen;
        fo.contentDir = o.contentDir;
        fo.screenshotPath = o.screenshot;
        fo.frames = o.frames;
        if (!o.screenshot.empty()) fo.fixedFrameSeconds = 1.0 / 60;  // repeatable pictures
        World world;
        pack.RegisterScenes(world);
        FrontEnd frontEnd;
        std::string error;
        if (!frontEnd.Open(fo, error)) {
            std::cerr << "tabby: " << error << "\n"
                      << "tabby: no display could be opened; to play without one, use --headless --script FILE\n";
            status = 1;
        } else if (!world.scenes().LoadSceneNow(0)) {
            std::cerr << "tabby: the menu scene could not be loaded (see " << (data / "tabby.log").string() << ")\n";
            status = 1;
        } else {
            status = frontEnd.Run(world, &ads);
        }
    }
    return status;
}

}  // namespace tabby::app

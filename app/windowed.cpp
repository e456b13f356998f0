#include "app/windowed.h"

#include <filesystem>
#include <iostream>

#include "app/game_services.h"
#include "engine/backend/front_end.h"
#include "engine/content/content_pack.h"
#include "engine/core/log.h"
#include "engine/core/scene_manager.h"
#include "engine/core/world.h"
#include "engine/model/model_library.h"
#include "engine/prefs/prefs.h"
#include "engine/prefs/save_folder_lock.h"
#include "engine/prefs/sqlite_pref_store.h"
#include "engine/services/local_analytics_log.h"
#include "engine/services/simulated_ad_service.h"

namespace tabby::app {

int RunWindowed(const AppOptions& o) {
    ContentPack pack;
    ContentReport report;
    ScopedModelReader models(pack.FileReader());
    // The assets are checked before the start; each scene is checked as it loads (the whole
    // pack's check is `tabby --check-content`, which the tests run).
    if (pack.Open(o.contentDir, report)) pack.CheckAssets(report);
    if (report.ok()) pack.LoadAssets(report);
    if (!report.ok()) {
        std::cerr << report.ToString() << o.contentDir << ": the content pack has errors; the game cannot start\n";
        return 1;
    }
    std::filesystem::path data =
        o.dataDir.empty() ? std::filesystem::path(DefaultSaveFolder()) : std::filesystem::path(o.dataDir);
    std::error_code ec;
    std::filesystem::create_directories(data, ec);
    // Before anything in the folder is touched (its logs included): one game per save folder.
    SaveFolderLock lock;
    std::string lockError;
    if (!lock.Acquire(data.string(), lockError)) {
        std::cerr << "tabby: " << lockError << "\n";
        return 1;
    }
    LogFile logFile(data.string());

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
        fo.abandonAtExit = true;                                     // the process ends right after the window closes
        if (!o.screenshot.empty()) fo.fixedFrameSeconds = 1.0 / 60;  // repeatable pictures
        World world;
        pack.RegisterScenes(world, /*checkOnLoad=*/true);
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

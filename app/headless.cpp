// The headless run: content pack, services, world, script.
#include <fstream>
#include <sstream>

#include "app/playthrough.h"
#include "app/runner_services.h"
#include "engine/content/content_pack.h"
#include "engine/core/world.h"
#include "engine/model/model_library.h"

namespace tabby::app {

int RunHeadless(const std::string& scriptPath, const std::string& contentDir, const std::string& dataDir, bool verbose,
                std::ostream& out) {
    std::ifstream in(scriptPath, std::ios::binary);
    if (!in) {
        out << scriptPath << ": cannot read the script\n";
        return 1;
    }
    std::ostringstream text;
    text << in.rdbuf();
    std::vector<ScriptStep> steps;
    std::string error;
    if (!ParseScript(text.str(), steps, error)) {
        out << scriptPath << ": " << error << "\n";
        return 1;
    }
    SetLogToStderr(verbose);
    ContentPack pack;
    ContentReport report;
    ScopedModelReader models(pack.FileReader());
    if (pack.Open(contentDir, report)) pack.Check(report, false);
    if (!report.ok()) {
        out << report.ToString() << contentDir << ": the content pack has errors; nothing was played\n";
        SetLogToStderr(true);
        return 1;
    }
    bool ok = false;
    {
        RunnerServices services(dataDir);
        World world;
        services.AttachTo(world);
        pack.RegisterScenes(world);
        Playthrough play(world, services, out);
        ok = play.Run(steps);
    }
    SetLogToStderr(true);
    return ok ? 0 : 1;
}

}  // namespace tabby::app

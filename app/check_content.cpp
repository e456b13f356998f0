#include "app/check_content.h"

#include "engine/content/content_pack.h"
#include "engine/core/log.h"
#include "engine/model/model_library.h"

namespace tabby::app {

int RunContentCheck(const std::string& dir, std::ostream& out) {
    // Components are never activated by the check, but a stray log line must not mix with the report.
    SetLogToStderr(false);
    ContentPack pack;
    ContentReport report;
    ScopedModelReader models(pack.FileReader());
    if (pack.Open(dir, report)) pack.Check(report);
    SetLogToStderr(true);
    if (report.ok()) {
        out << dir << ": content ok (" << pack.scenes().size() << " scenes)\n";
        return 0;
    }
    out << report.ToString();
    out << dir << ": " << report.size() + report.dropped() << " content error" << (report.size() == 1 ? "" : "s")
        << "\n";
    return 1;
}

}  // namespace tabby::app

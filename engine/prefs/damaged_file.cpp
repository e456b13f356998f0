#include "engine/prefs/internal/damaged_file.h"

#include <ctime>
#include <filesystem>
#include <system_error>
#include <vector>

namespace tabby {
namespace fs = std::filesystem;

namespace {

std::string timestamp() {
    std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    char buf[32];
    std::strftime(buf, sizeof buf, "%Y%m%d-%H%M%S", &local);
    return buf;
}

bool taken(const std::string& base) {
    std::error_code ec;
    for (const char* suffix : {"", "-wal", "-shm", "-journal"})
        if (fs::exists(fs::symlink_status(base + suffix, ec))) return true;
    return false;
}

}  // namespace

std::string MoveAsideDamaged(const std::string& path, std::string& error) {
    std::string target = path + ".damaged-" + timestamp();
    for (int n = 1; taken(target); ++n) target = path + ".damaged-" + timestamp() + "." + std::to_string(n);

    // The journal files go first and under the names SQLite expects beside the moved file, so
    // the moved copy still opens as it was and no stale journal is left for the fresh file.
    // When any rename fails, the ones done are undone and everything stays in place.
    std::vector<std::string> moved;
    for (const char* suffix : {"-wal", "-shm", "-journal", ""}) {
        std::error_code ec;
        if (*suffix && !fs::exists(fs::symlink_status(path + suffix, ec))) continue;
        fs::rename(path + suffix, target + suffix, ec);
        if (ec) {
            error = "cannot rename " + path + suffix + ": " + ec.message();
            for (const std::string& s : moved) fs::rename(target + s, path + s, ec);
            return {};
        }
        moved.push_back(suffix);
    }
    return target;
}

}  // namespace tabby

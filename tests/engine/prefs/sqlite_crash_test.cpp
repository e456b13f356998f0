// A process killed with SIGKILL in the middle of a burst of writes: the store opens afterwards
// and holds every write that had returned before the kill.
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <string>
#include <vector>

#include "engine/core/log.h"
#include "engine/prefs/sqlite_pref_store.h"
#include "temp_dir.h"

namespace tabby {
namespace {

constexpr int kKeys = 64;  // values cycle over these keys, so most writes overwrite

std::string KeyOf(int i) { return "burst" + std::to_string(i % kKeys); }

// Child: writes values first..., reporting each one through `fd` once its Set returned.
[[noreturn]] void WriteForever(const std::string& path, int first, int fd) {
    SetLogToStderr(false);
    SqlitePrefStore store(path);
    if (!store.IsDurable()) _exit(3);
    for (int i = first;; ++i) {
        store.SetInt(KeyOf(i), i);
        store.SetString("last", std::to_string(i));
        store.SetFloat("progress", float(i) * 0.1f);
        if (write(fd, &i, sizeof i) != sizeof i) _exit(4);
    }
}

// Runs a child until it has reported `reports` writes, kills it, and returns the last write it
// reported (the parent reads every report the child managed to send).
int BurstAndKill(const std::string& path, int first, int reports) {
    int fds[2];
    if (pipe(fds) != 0) return -1;
    pid_t pid = fork();
    if (pid == 0) {
        close(fds[0]);
        WriteForever(path, first, fds[1]);
    }
    close(fds[1]);
    int last = first - 1, value = 0, seen = 0;
    while (read(fds[0], &value, sizeof value) == sizeof value) {
        last = value;
        if (++seen == reports) kill(pid, SIGKILL);
    }
    close(fds[0]);
    int status = 0;
    waitpid(pid, &status, 0);
    EXPECT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL) << "child status " << status;
    return last;
}

TEST(SqliteCrash, EveryReportedWriteSurvivesSigkill) {
    test::TempDir dir;
    const std::string path = dir / SqlitePrefStore::kFileName;
    int first = 0;
    // Kills at different depths: early, and after the log has been checkpointed several times.
    for (int reports : {1, 37, 600, 2500, 5000}) {
        SCOPED_TRACE("killed after " + std::to_string(reports) + " reports");
        const int last = BurstAndKill(path, first, reports);
        ASSERT_GE(last, first + reports - 1);

        LogCapture log;
        SqlitePrefStore store(path);
        ASSERT_TRUE(store.IsDurable());
        EXPECT_FALSE(log.contains(LogLevel::Error, "")) << "reopens cleanly, nothing moved aside";

        // The write after the last report may or may not have landed; nothing before it is lost.
        const int inFlight = last + 1;
        for (int i = std::max(first, last - kKeys + 1); i <= last; ++i) {
            int stored = store.GetInt(KeyOf(i), -1);
            EXPECT_TRUE(stored == i || (stored == inFlight && inFlight % kKeys == i % kKeys))
                << KeyOf(i) << " holds " << stored << ", expected " << i;
        }
        std::string lastText = store.GetString("last");
        EXPECT_TRUE(lastText == std::to_string(last) || lastText == std::to_string(inFlight)) << lastText;
        float progress = store.GetFloat("progress", -1);
        EXPECT_TRUE(progress == float(last) * 0.1f || progress == float(inFlight) * 0.1f) << progress;
        first = inFlight + 1;
    }
}

}  // namespace
}  // namespace tabby

// A store that can be read but not written (a read-only save folder, a full disk at start):
// the saved progress is loaded, changes are kept in memory, the log says so once, and the file
// is left as it was.
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <functional>

#include "engine/core/log.h"
#include "engine/prefs/sqlite_pref_store.h"
#include "file_size_limit.h"
#include "temp_dir.h"
#include "unprivileged.h"

namespace tabby {
namespace {

namespace fs = std::filesystem;

// The progress of a played game, written by a store that closed normally.
void SaveProgress(const std::string& path) {
    SqlitePrefStore store(path);
    store.SetInt("unlockLevel_mode1", 5);
    store.SetInt("totalCoins_Earned", 2500);
    store.SetString("Coming_GP", "Yes");
}

// The same progress, written by a game that was killed: the latest values are in the log.
void SaveProgressAndDie(const std::string& path) {
    pid_t pid = fork();
    if (pid == 0) {
        SetLogToStderr(false);
        SqlitePrefStore store(path);
        store.SetInt("unlockLevel_mode1", 5);
        store.SetInt("totalCoins_Earned", 2500);
        store.SetString("Coming_GP", "Yes");
        kill(getpid(), SIGKILL);
    }
    int status = 0;
    waitpid(pid, &status, 0);
}

// Opens the store, checks the saved progress is shown and that changes work in memory and are
// reported once. Returns what went wrong.
std::string PlayOnReadOnlyStore(const std::string& path) {
    LogCapture log;
    std::string wrong;
    auto expect = [&](bool ok, const std::string& what) {
        if (!ok) wrong += what + "; ";
    };
    SqlitePrefStore store(path);
    expect(!store.IsDurable(), "writes to a file that cannot take them");
    expect(store.IsReadOnly(), "not opened read-only");
    expect(store.GetInt("unlockLevel_mode1") == 5,
           "unlock not shown: " + std::to_string(store.GetInt("unlockLevel_mode1")));
    expect(store.GetInt("totalCoins_Earned") == 2500, "coins not shown");
    expect(store.GetString("Coming_GP") == "Yes", "hand-over flag not shown");
    store.SetInt("totalCoins_Earned", 3000);
    store.SetInt("unlockLevel_mode1", 6);
    store.DeleteKey("Coming_GP");
    expect(store.GetInt("totalCoins_Earned") == 3000 && !store.HasKey("Coming_GP"), "changes not kept in memory");
    expect(log.count("cannot be saved") == 1, "said " + std::to_string(log.count("cannot be saved")) + " times");
    expect(log.contains(LogLevel::Error, path), "the message does not name the file");
    return wrong;
}

void ExpectProgressUnchanged(const std::string& path) {
    SqlitePrefStore store(path);
    EXPECT_EQ(store.GetInt("unlockLevel_mode1"), 5);
    EXPECT_EQ(store.GetInt("totalCoins_Earned"), 2500);
    EXPECT_EQ(store.GetString("Coming_GP"), "Yes");
}

struct ReadOnlyCase {
    const char* name;
    std::function<void(const std::string&)> save;
    friend void PrintTo(const ReadOnlyCase& c, std::ostream* os) { *os << c.name; }
};

class ReadOnlyFolder : public ::testing::TestWithParam<ReadOnlyCase> {};

TEST_P(ReadOnlyFolder, ShowsTheSavedProgressAndKeepsChangesInMemory) {
    test::TempDir dir;
    const std::string folder = dir / "save";
    fs::create_directories(folder);
    const std::string path = folder + "/" + SqlitePrefStore::kFileName;
    GetParam().save(path);
    fs::permissions(dir.path(), fs::perms(0755));
    fs::permissions(folder, fs::perms(0555));
    for (const auto& e : fs::directory_iterator(folder)) fs::permissions(e.path(), fs::perms(0444));

    EXPECT_EQ(test::RunUnprivileged([&] { return PlayOnReadOnlyStore(path); }), "");

    fs::permissions(folder, fs::perms(0755));
    ExpectProgressUnchanged(path);
}

INSTANTIATE_TEST_SUITE_P(Stores, ReadOnlyFolder,
                         ::testing::Values(ReadOnlyCase{"ClosedNormally", SaveProgress},
                                           ReadOnlyCase{"KilledWithChangesInTheLog", SaveProgressAndDie}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(FullDiskAtStart, ShowsTheSavedProgressAndKeepsChangesInMemory) {
    test::TempDir dir;
    const std::string path = dir / SqlitePrefStore::kFileName;
    SaveProgress(path);
    {
        test::FileSizeLimit full(0);  // no file may grow: not even the log's index can be made
        EXPECT_EQ(PlayOnReadOnlyStore(path), "");
    }
    ExpectProgressUnchanged(path);
}

}  // namespace
}  // namespace tabby

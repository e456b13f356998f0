// The change log a store leaves when its process is killed: replayed in order on the next open,
// a record cut short by the kill dropped, damage reported and kept, and a log still being
// written by another running copy never taken over.
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <string>
#include <vector>

#include "engine/core/log.h"
#include "engine/prefs/internal/pref_log_files.h"
#include "engine/prefs/internal/pref_log_record.h"
#include "engine/prefs/sqlite_pref_store.h"
#include "file_size_limit.h"
#include "temp_dir.h"
#include "unprivileged.h"

namespace tabby {
namespace {

namespace fs = std::filesystem;

class ChangeLogTest : public ::testing::Test {
protected:
    std::string path() const { return dir / SqlitePrefStore::kFileName; }
    // A store closed normally with the values a killed run started from.
    void SaveBase() {
        SqlitePrefStore store(path());
        store.SetInt("unlockLevel_mode1", 1);
        store.SetInt("totalCoins_Earned", 100);
    }
    std::vector<std::string> FilesNamed(const std::string& part) const {
        std::vector<std::string> found;
        for (const auto& e : fs::directory_iterator(dir.path()))
            if (e.path().filename().string().find(part) != std::string::npos) found.push_back(e.path().string());
        return found;
    }
    test::TempDir dir;
};

// Two records as a killed run leaves them: a single write, then a batch.
std::string SingleThenBatch(std::size_t& batchStart) {
    PrefRecordWriter w;
    w.Begin();
    w.Set("unlockLevel_mode1", PrefValues::Value(std::int32_t(2)));
    std::string bytes(w.Finish());
    batchStart = bytes.size();
    w.Begin();
    w.Set("totalCoins_Earned", PrefValues::Value(std::int32_t(700)));
    w.Set("Coming_GP", PrefValues::Value(std::string("Yes")));
    w.Erase("unlockLevel_mode1");
    bytes += w.Finish();
    return bytes;
}

TEST_F(ChangeLogTest, AKilledRunsLogIsReplayedAndARecordCutShortIsDropped) {
    std::size_t batchStart = 0;
    const std::string log = SingleThenBatch(batchStart);
    const std::size_t batchSize = log.size() - batchStart;
    // Where the kill cut the batch's write: inside its header, just after it, in its middle,
    // one byte short; and not at all.
    for (std::size_t kept : {std::size_t(1), std::size_t(7), std::size_t(8), batchSize / 2, batchSize - 1, batchSize}) {
        SCOPED_TRACE("kept " + std::to_string(kept) + " of the batch's " + std::to_string(batchSize) + " bytes");
        SaveBase();
        test::WriteFile(PrefLogPath(path(), 3), log.substr(0, batchStart + kept));
        LogCapture capture;
        {
            SqlitePrefStore store(path());
            ASSERT_TRUE(store.IsDurable());
            if (kept < batchSize) {
                EXPECT_EQ(store.GetInt("unlockLevel_mode1"), 2) << "the whole record before the cut";
                EXPECT_EQ(store.GetInt("totalCoins_Earned"), 100) << "nothing of the cut batch";
                EXPECT_FALSE(store.HasKey("Coming_GP"));
                EXPECT_TRUE(capture.contains(LogLevel::Warning, "cut short"));
            } else {
                EXPECT_FALSE(store.HasKey("unlockLevel_mode1"));
                EXPECT_EQ(store.GetInt("totalCoins_Earned"), 700);
                EXPECT_EQ(store.GetString("Coming_GP"), "Yes");
            }
            EXPECT_FALSE(capture.contains(LogLevel::Error, "")) << "a killed run is not damage";
            EXPECT_FALSE(fs::exists(PrefLogPath(path(), 3))) << "a replayed log is deleted";
        }
        // The replay is in the file itself, not only in memory.
        SqlitePrefStore again(path());
        EXPECT_EQ(again.GetInt("totalCoins_Earned"), kept < batchSize ? 100 : 700);
    }
}

TEST_F(ChangeLogTest, LogsAreReplayedInTheOrderTheyWereWritten) {
    SaveBase();
    PrefRecordWriter w;
    w.Begin();
    w.Set("totalCoins_Earned", PrefValues::Value(std::int32_t(200)));
    w.Set("lang", PrefValues::Value(1.5f));
    test::WriteFile(PrefLogPath(path(), 9), std::string(w.Finish()));
    w.Begin();  // the next log (10 sorts after 9 by number, not by text)
    w.Clear();
    w.Set("totalCoins_Earned", PrefValues::Value(std::int32_t(300)));
    test::WriteFile(PrefLogPath(path(), 10), std::string(w.Finish()));

    SqlitePrefStore store(path());
    EXPECT_EQ(store.GetInt("totalCoins_Earned"), 300);
    EXPECT_FALSE(store.HasKey("lang")) << "cleared by the later log";
    EXPECT_FALSE(store.HasKey("unlockLevel_mode1"));
    store.SetInt("claim", 1);
    EXPECT_EQ(store.LogPath(), PrefLogPath(path(), 11)) << "new writes go after the replayed logs";
}

TEST_F(ChangeLogTest, DamageInALogIsReportedAndTheFileKept) {
    SaveBase();
    PrefRecordWriter w;
    std::string bytes;
    for (int coins : {200, 300, 400}) {
        w.Begin();
        w.Set("totalCoins_Earned", PrefValues::Value(std::int32_t(coins)));
        bytes += w.Finish();
    }
    bytes[bytes.size() / 2] ^= 0x40;  // inside the second record: the third follows it
    test::WriteFile(PrefLogPath(path(), 1), bytes);

    LogCapture capture;
    SqlitePrefStore store(path());
    EXPECT_TRUE(store.IsDurable());
    EXPECT_EQ(store.GetInt("totalCoins_Earned"), 200) << "the records before the damage";
    EXPECT_TRUE(capture.contains(LogLevel::Error, "damaged"));
    const auto kept = FilesNamed("-log.1.damaged-");
    ASSERT_EQ(kept.size(), 1u);
    EXPECT_TRUE(test::ReadFile(kept[0]) == bytes) << "kept as it was found";
}

TEST_F(ChangeLogTest, ALogInAReadOnlyFolderIsShownAndKept) {
    const std::string folder = dir / "save";
    fs::create_directories(folder);
    const std::string db = folder + "/" + SqlitePrefStore::kFileName;
    { SqlitePrefStore(db).SetInt("totalCoins_Earned", 100); }
    PrefRecordWriter w;
    w.Begin();
    w.Set("totalCoins_Earned", PrefValues::Value(std::int32_t(900)));
    const std::string log(w.Finish());
    test::WriteFile(PrefLogPath(db, 1), log);
    fs::permissions(dir.path(), fs::perms(0755));
    fs::permissions(folder, fs::perms(0555));
    for (const auto& e : fs::directory_iterator(folder)) fs::permissions(e.path(), fs::perms(0444));

    EXPECT_EQ(test::RunUnprivileged([&]() -> std::string {
                  SqlitePrefStore store(db);
                  if (!store.IsReadOnly()) return "not read-only";
                  return store.GetInt("totalCoins_Earned") == 900 ? "" : "the logged coins are not shown";
              }),
              "");
    fs::permissions(folder, fs::perms(0755));
    EXPECT_TRUE(test::ReadFile(PrefLogPath(db, 1)) == log) << "left for a start that can store it";
}

// A write that fills the disk halfway through its record must not leave that part in the log:
// the next start would stop reading there and lose every later change.
TEST_F(ChangeLogTest, AWriteThatFailsHalfwayLeavesNoPartOfItsRecord) {
    SaveBase();
    pid_t pid = fork();
    if (pid == 0) {
        SetLogToStderr(false);
        SqlitePrefStore store(path());
        store.SetInt("claim", 1);
        {
            test::FileSizeLimit full(fs::file_size(store.LogPath()) + 10);  // room for 10 bytes only
            store.SetString("Coming_GP", std::string(100, 'y'));
        }
        store.SetInt("video_count", 3);  // saves the failed value too
        kill(getpid(), SIGKILL);         // no close: the next start reads the log
    }
    int status = 0;
    waitpid(pid, &status, 0);
    ASSERT_TRUE(WIFSIGNALED(status)) << status;

    LogCapture capture;
    SqlitePrefStore store(path());
    EXPECT_EQ(store.GetInt("claim"), 1);
    EXPECT_EQ(store.GetString("Coming_GP"), std::string(100, 'y'));
    EXPECT_EQ(store.GetInt("video_count"), 3);
    EXPECT_FALSE(capture.contains(LogLevel::Error, "")) << "nothing damaged, nothing cut short";
    EXPECT_FALSE(capture.contains(LogLevel::Warning, "cut short"));
}

// Another running copy of the game writes the store: this one shows its progress, saves nothing,
// and leaves its log alone.
TEST_F(ChangeLogTest, AStoreWrittenByAnotherProcessIsOnlyRead) {
    SaveBase();
    int ready[2], done[2];
    ASSERT_EQ(pipe(ready), 0);
    ASSERT_EQ(pipe(done), 0);
    pid_t pid = fork();
    if (pid == 0) {
        SetLogToStderr(false);
        SqlitePrefStore store(path());
        store.SetInt("totalCoins_Earned", 800);
        char c = 1;
        if (write(ready[1], &c, 1) != 1 || read(done[0], &c, 1) < 0) _exit(2);
        _exit(store.IsDurable() ? 0 : 3);
    }
    char c = 0;
    ASSERT_EQ(read(ready[0], &c, 1), 1);
    {
        LogCapture capture;
        SqlitePrefStore store(path());
        EXPECT_TRUE(store.IsReadOnly());
        EXPECT_EQ(store.GetInt("totalCoins_Earned"), 800) << "the other copy's logged write is shown";
        EXPECT_TRUE(capture.contains(LogLevel::Error, "another running copy"));
        store.SetInt("unlockLevel_mode1", 9);
    }
    ASSERT_EQ(write(done[1], &c, 1), 1);
    int status = 0;
    waitpid(pid, &status, 0);
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << status;
    for (int fd : {ready[0], ready[1], done[0], done[1]}) close(fd);

    SqlitePrefStore after(path());
    EXPECT_EQ(after.GetInt("totalCoins_Earned"), 800);
    EXPECT_EQ(after.GetInt("unlockLevel_mode1"), 1) << "the read-only copy saved nothing";
}

}  // namespace
}  // namespace tabby

// Groups of writes and writes that failed: a batch is saved all together or not at all, a file
// held by another connection delays storing but never a write, and the catch-up after a failed
// write stores exactly the keys changed in memory, never deleting or overwriting what another
// store of the file saved meanwhile.
#include <gtest/gtest.h>
#include <sqlite3.h>

#include <chrono>
#include <filesystem>
#include <memory>

#include "engine/core/log.h"
#include "engine/core/service_slot.h"
#include "engine/prefs/prefs.h"
#include "engine/prefs/sqlite_pref_store.h"
#include "file_size_limit.h"
#include "temp_dir.h"

namespace tabby {
namespace {

namespace fs = std::filesystem;

// Holds the database's write lock from its own connection while alive, as a tool writing the
// file would.
class WriteLock {
public:
    explicit WriteLock(const std::string& path) {
        sqlite3_open(path.c_str(), &db_);
        ok_ = sqlite3_exec(db_, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr) == SQLITE_OK;
    }
    ~WriteLock() {
        sqlite3_exec(db_, "COMMIT", nullptr, nullptr, nullptr);
        sqlite3_close(db_);
    }
    bool ok() const { return ok_; }

private:
    sqlite3* db_ = nullptr;
    bool ok_ = false;
};

class SqliteBatchTest : public ::testing::Test {
protected:
    std::string path() const { return dir / SqlitePrefStore::kFileName; }
    test::TempDir dir;
    LogCapture log;
};

TEST_F(SqliteBatchTest, ABatchReachesTheFileWhenItEndsAndNotBefore) {
    SqlitePrefStore store(path());
    ASSERT_TRUE(store.IsDurable());
    store.SetInt("unlockLevel_mode1", 3);
    {
        ServiceSlot<PrefStore>::Scope installed(&store);
        PrefBatch outer;
        Prefs::SetInt("totalCoins_Earned", 500);
        {
            PrefBatch inner;  // nested: only the outermost end commits
            Prefs::SetInt("unlockLevel_mode1", 4);
            Prefs::DeleteKey("Coming_GP1");
        }
        EXPECT_EQ(Prefs::GetInt("totalCoins_Earned"), 500) << "memory has every write at once";
        SqlitePrefStore meanwhile(path());  // what a restart would find now
        EXPECT_FALSE(meanwhile.HasKey("totalCoins_Earned"));
        EXPECT_EQ(meanwhile.GetInt("unlockLevel_mode1"), 3);
    }
    SqlitePrefStore after(path());
    EXPECT_EQ(after.GetInt("totalCoins_Earned"), 500);
    EXPECT_EQ(after.GetInt("unlockLevel_mode1"), 4);
    EXPECT_FALSE(log.contains(LogLevel::Error, ""));
}

TEST_F(SqliteBatchTest, WritesReturnWhileTheFileIsLockedAndAreStoredOnceItIsFree) {
    SqlitePrefStore store(path());
    store.SetInt("unlockLevel_mode1", 3);
    ASSERT_TRUE(store.WaitUntilStored(std::chrono::seconds(30)));
    {
        WriteLock busy(path());
        ASSERT_TRUE(busy.ok());
        store.BeginBatch();
        store.SetInt("totalCoins_Earned", 500);
        store.SetInt("unlockLevel_mode1", 4);
        store.EndBatch();
        store.SetString("Coming_GP", "Yes");
        // A backlog larger than the background thread stores in one pass (about 5 MB).
        for (int i = 0; i < 600; ++i)
            store.SetString("note" + std::to_string(i % 50), std::string(8000, char('a' + i % 26)));
        EXPECT_FALSE(log.contains(LogLevel::Error, "")) << "a write does not fail on a locked file";
        EXPECT_FALSE(store.WaitUntilStored(std::chrono::milliseconds(300)));
        SqlitePrefStore meanwhile(path());  // what a restart would find now
        EXPECT_EQ(meanwhile.GetInt("totalCoins_Earned"), 500);
        EXPECT_EQ(meanwhile.GetInt("unlockLevel_mode1"), 4);
        EXPECT_EQ(meanwhile.GetString("Coming_GP"), "Yes");
    }
    ASSERT_TRUE(store.WaitUntilStored(std::chrono::seconds(30)));
    sqlite3* db = nullptr;
    ASSERT_EQ(sqlite3_open(path().c_str(), &db), SQLITE_OK);
    sqlite3_stmt* s = nullptr;
    sqlite3_prepare_v2(db, "SELECT substr(value, 1, 3) || length(value) FROM prefs WHERE key = 'note49'", -1, &s,
                       nullptr);
    ASSERT_EQ(sqlite3_step(s), SQLITE_ROW);
    EXPECT_STREQ(reinterpret_cast<const char*>(sqlite3_column_text(s, 0)), "bbb8000") << "the last of the backlog";
    sqlite3_finalize(s);
    sqlite3_prepare_v2(db,
                       "SELECT group_concat(key || '=' || value, ',') FROM "
                       "(SELECT * FROM prefs WHERE key NOT LIKE 'note%' ORDER BY key)",
                       -1, &s, nullptr);
    ASSERT_EQ(sqlite3_step(s), SQLITE_ROW);
    EXPECT_STREQ(reinterpret_cast<const char*>(sqlite3_column_text(s, 0)),
                 "Coming_GP=Yes,totalCoins_Earned=500,unlockLevel_mode1=4");
    sqlite3_finalize(s);
    sqlite3_close(db);
}

// Two stores on one file: after one of them failed to save (a full disk), its catch-up writes
// its own changes and leaves the other's values alone.
TEST_F(SqliteBatchTest, TheCatchUpAfterAFailedWriteKeepsWhatOthersStored) {
    SqlitePrefStore first(path());
    first.SetInt("lang", 1);
    first.SetInt("video_count", 2);
    first.SetString("Coming_GP", "Yes");
    SqlitePrefStore second(path());
    {
        test::FileSizeLimit full(fs::file_size(first.LogPath()));
        first.SetInt("totalCoins_Earned", 700);  // fails: the log cannot grow
        first.DeleteKey("Coming_GP");
    }
    ASSERT_TRUE(log.contains(LogLevel::Error, "could not save 'totalCoins_Earned'"));
    second.SetInt("HAT_UNLOCK_STATUS_3", 1);
    second.SetInt("lang", 2);
    first.SetInt("claim", 1);  // the catch-up

    SqlitePrefStore after(path());
    EXPECT_EQ(after.GetInt("totalCoins_Earned"), 700);
    EXPECT_FALSE(after.HasKey("Coming_GP"));
    EXPECT_EQ(after.GetInt("claim"), 1);
    EXPECT_EQ(after.GetInt("video_count"), 2);
    EXPECT_EQ(after.GetInt("HAT_UNLOCK_STATUS_3"), 1) << "the other copy's unlock was deleted";
    EXPECT_EQ(after.GetInt("lang"), 2) << "the other copy's newer value was overwritten";
}

TEST_F(SqliteBatchTest, DeleteAllInABatchClearsTheFileWithTheBatch) {
    SqlitePrefStore store(path());
    store.SetInt("a", 1);
    store.SetInt("b", 2);
    store.BeginBatch();
    store.DeleteAll();
    store.SetInt("c", 3);
    EXPECT_EQ(SqlitePrefStore(path()).GetInt("a"), 1);
    store.EndBatch();
    SqlitePrefStore after(path());
    EXPECT_FALSE(after.HasKey("a") || after.HasKey("b"));
    EXPECT_EQ(after.GetInt("c"), 3);
}

}  // namespace
}  // namespace tabby

// The SQLite store's own promises: what is written survives closing, writes are saved before
// they return and reach the SQLite file soon after, unchanged writes cost nothing on disk,
// failed writes are retried.
#include "engine/prefs/sqlite_pref_store.h"

#include <gtest/gtest.h>
#include <sqlite3.h>

#include <algorithm>
#include <bit>
#include <chrono>
#include <cstdint>
#include <filesystem>
#include <memory>
#include <thread>

#include "engine/core/log.h"
#include "engine/prefs/internal/pref_journal.h"
#include "file_size_limit.h"
#include "pref_cases.h"
#include "temp_dir.h"

namespace tabby {
namespace {

namespace fs = std::filesystem;
using test::Bits;
using test::FileSizeLimit;
using test::FloatCases;
using test::IntCases;
using test::StringCases;

std::uintmax_t FileSize(const std::string& path) {
    std::error_code ec;
    auto size = fs::file_size(path, ec);
    return ec ? 0 : size;
}

class SqlitePrefStoreTest : public ::testing::Test {
protected:
    std::string path() const { return dir / SqlitePrefStore::kFileName; }
    std::unique_ptr<SqlitePrefStore> Open() {
        auto store = std::make_unique<SqlitePrefStore>(path());
        EXPECT_TRUE(store->IsDurable());
        return store;
    }
    test::TempDir dir;
    LogCapture log;
};

TEST_F(SqlitePrefStoreTest, EverythingSurvivesCloseAndReopen) {
    {
        auto s = Open();
        for (size_t i = 0; i < IntCases().size(); ++i) s->SetInt("i" + std::to_string(i), IntCases()[i]);
        for (size_t i = 0; i < FloatCases().size(); ++i) s->SetFloat("f" + std::to_string(i), FloatCases()[i]);
        for (size_t i = 0; i < StringCases().size(); ++i) s->SetString("s" + std::to_string(i), StringCases()[i]);
        s->SetInt("retyped", 1);
        s->SetString("retyped", "now a string");
        s->SetInt("deleted", 3);
        s->DeleteKey("deleted");
        s->SetInt("Coins", 1);
        s->SetInt("coins", 2);
    }
    auto s = Open();
    for (size_t i = 0; i < IntCases().size(); ++i) EXPECT_EQ(s->GetInt("i" + std::to_string(i), 7), IntCases()[i]);
    for (size_t i = 0; i < FloatCases().size(); ++i)
        EXPECT_EQ(Bits(s->GetFloat("f" + std::to_string(i), 7)), Bits(FloatCases()[i])) << FloatCases()[i];
    for (size_t i = 0; i < StringCases().size(); ++i)
        EXPECT_EQ(s->GetString("s" + std::to_string(i), "?"), StringCases()[i]) << i;
    EXPECT_EQ(s->GetString("retyped"), "now a string");
    EXPECT_EQ(s->GetInt("retyped", -1), -1);
    EXPECT_FALSE(s->HasKey("deleted"));
    EXPECT_EQ(s->GetInt("Coins"), 1);
    EXPECT_EQ(s->GetInt("coins"), 2);

    s->DeleteAll();
    s.reset();
    EXPECT_FALSE(Open()->HasKey("Coins"));
    EXPECT_FALSE(log.contains(LogLevel::Error, ""));
}

TEST_F(SqlitePrefStoreTest, MissingFoldersAreCreated) {
    std::string nested = dir / "a/b/c/prefs.sqlite3";
    { SqlitePrefStore(nested).SetInt("firsttime", 1); }
    SqlitePrefStore again(nested);
    EXPECT_TRUE(again.IsDurable());
    EXPECT_EQ(again.GetInt("firsttime"), 1);
}

// Runs the test body with `dir` as the working directory.
class WorkingDirectory {
public:
    explicit WorkingDirectory(const std::string& dir) : old_(fs::current_path()) { fs::current_path(dir); }
    ~WorkingDirectory() { fs::current_path(old_); }

private:
    fs::path old_;
};

TEST_F(SqlitePrefStoreTest, NamesAreAlwaysPlainFileNames) {
    // SQLite would read these as a URI with options, or as no file at all.
    for (const std::string name : {"file:prefs.sqlite3?mode=memory", ":memory:", "file:x?vfs=unix-none"}) {
        SCOPED_TRACE(name);
        WorkingDirectory cwd(dir.path());
        {
            SqlitePrefStore store(name);
            EXPECT_TRUE(store.IsDurable());
            EXPECT_EQ(store.Path(), dir / name);
            store.SetInt("total_coins_pref", 250);
        }
        EXPECT_TRUE(fs::is_regular_file(dir / name));
        EXPECT_EQ(SqlitePrefStore(name).GetInt("total_coins_pref"), 250);
    }
}

// The value of `key` in the SQLite file itself, read through a connection of its own.
std::string StoredValue(const std::string& path, const std::string& key) {
    sqlite3* db = nullptr;
    std::string value = "(absent)";
    if (sqlite3_open_v2(path.c_str(), &db, SQLITE_OPEN_READONLY, nullptr) == SQLITE_OK) {
        sqlite3_stmt* s = nullptr;
        sqlite3_prepare_v2(db, "SELECT value FROM prefs WHERE key = ?1", -1, &s, nullptr);
        sqlite3_bind_text(s, 1, key.c_str(), -1, SQLITE_TRANSIENT);
        if (sqlite3_step(s) == SQLITE_ROW) value = reinterpret_cast<const char*>(sqlite3_column_text(s, 0));
        sqlite3_finalize(s);
    }
    sqlite3_close(db);
    return value;
}

TEST_F(SqlitePrefStoreTest, EachWriteIsSavedWhenItReturnsAndReachesTheFileSoonAfter) {
    auto writer = Open();
    writer->SetInt("unlockLevel_mode1", 4);
    writer->SetString("Coming_GP", "Yes");
    // A second store, opened while the writer is still open, finds what a restart would find.
    SqlitePrefStore reader(path());
    EXPECT_EQ(reader.GetInt("unlockLevel_mode1"), 4);
    EXPECT_EQ(reader.GetString("Coming_GP"), "Yes");

    writer->DeleteKey("Coming_GP");
    EXPECT_FALSE(SqlitePrefStore(path()).HasKey("Coming_GP"));

    // The background thread stores the logged changes in the table.
    ASSERT_TRUE(writer->WaitUntilStored(std::chrono::seconds(30)));
    EXPECT_EQ(StoredValue(path(), "unlockLevel_mode1"), "4");
    EXPECT_EQ(StoredValue(path(), "Coming_GP"), "(absent)");
}

TEST_F(SqlitePrefStoreTest, UnchangedWritesDoNotTouchTheDisk) {
    auto s = Open();
    s->SetInt("ispressing", 0);
    s->SetFloat("savedVolume", 0.3f);
    s->SetString("lang_name", "en");
    const std::string wal = s->LogPath();
    const auto before = FileSize(wal);
    ASSERT_GT(before, 0u);

    for (int frame = 0; frame < 200; ++frame) {
        s->SetInt("ispressing", 0);
        s->SetFloat("savedVolume", 0.3f);
        s->SetString("lang_name", "en");
        s->DeleteKey("never-written");
    }
    EXPECT_EQ(FileSize(wal), before);

    // Each real change, including a change of type or of a float's sign, is written.
    s->SetInt("ispressing", 1);
    const auto afterInt = FileSize(wal);
    EXPECT_GT(afterInt, before);
    s->SetFloat("savedVolume", -0.3f);
    EXPECT_GT(FileSize(wal), afterInt);
    const auto afterFloat = FileSize(wal);
    s->SetFloat("lang_name", 0.0f);
    EXPECT_GT(FileSize(wal), afterFloat);
}

// Total size of the store's change logs.
std::uintmax_t ChangeLogBytes(const std::string& folder) {
    std::uintmax_t total = 0;
    for (const auto& e : fs::directory_iterator(folder))
        if (e.path().filename().string().starts_with("prefs.sqlite3-log.")) total += FileSize(e.path());
    return total;
}

TEST_F(SqlitePrefStoreTest, TheLogsAreStoredAndCutBackSoTheyStayBounded) {
    auto s = Open();
    const int writes = 10000;  // about 270 KB of change log and 40 MB of WAL if never cut back
    std::uintmax_t largestWal = 0;
    for (int i = 1; i <= writes; ++i) {
        s->SetInt("ispressing", i);
        largestWal = std::max(largestWal, FileSize(path() + "-wal"));
        // A game writes between frames; a millisecond's gap now and then stands for that, so
        // the background thread gets its turn also on a machine whose cores are all busy.
        if (i % 250 == 0) std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    EXPECT_LT(largestWal, std::uintmax_t(writes) * 4096 / 2);
    // Once the writes pause, everything is stored, the change log moves on to a fresh file and
    // the stored ones are deleted; the WAL is checkpointed and cut back.
    ASSERT_TRUE(s->WaitUntilStored(std::chrono::seconds(30)));
    s->SetInt("ispressing", writes + 1);
    s->SetInt("ispressing", writes);
    ASSERT_TRUE(s->WaitUntilStored(std::chrono::seconds(30)));
    EXPECT_LT(ChangeLogBytes(dir.path()), 2 * PrefJournal::kRotateBytes);
    EXPECT_LE(FileSize(path() + "-wal"), 600u * (4096 + 24));
    s.reset();
    EXPECT_EQ(ChangeLogBytes(dir.path()), 0u) << "closing stores the logs and deletes them";
    EXPECT_EQ(Open()->GetInt("ispressing"), writes);
}

TEST_F(SqlitePrefStoreTest, FailedWritesAreReportedOnceAndSavedByTheNextChange) {
    auto s = Open();
    s->SetInt("total_coins", 100);
    {
        FileSizeLimit full(FileSize(s->LogPath()));
        s->SetInt("total_coins", 600);
        s->SetString("Coming_GP", "Yes");
        s->DeleteKey("total_coins");
        s->SetInt("total_coins", 700);
    }
    EXPECT_EQ(log.count("could not save"), 1) << "reported once, not once per write";
    EXPECT_TRUE(log.contains(LogLevel::Error, path()));
    EXPECT_EQ(s->GetInt("total_coins"), 700);  // memory keeps the game going

    s->SetInt("video_count", 1);  // disk writable again: everything is written
    EXPECT_TRUE(log.contains("works again"));
    SqlitePrefStore reopened(path());
    EXPECT_EQ(reopened.GetInt("total_coins"), 700);
    EXPECT_EQ(reopened.GetString("Coming_GP"), "Yes");
    EXPECT_EQ(reopened.GetInt("video_count"), 1);
}

TEST_F(SqlitePrefStoreTest, ChangesThatFailedToSaveAreWrittenWhenTheStoreCloses) {
    auto s = Open();
    s->SetInt("claim", 0);
    {
        FileSizeLimit full(FileSize(s->LogPath()));
        s->SetInt("claim", 1);
    }
    ASSERT_TRUE(log.contains(LogLevel::Error, "could not save 'claim'"));
    s.reset();
    EXPECT_EQ(Open()->GetInt("claim"), 1);
}

TEST_F(SqlitePrefStoreTest, AStoreLockedByAnotherProcessIsLeftAlone) {
    { Open()->SetInt("unlockLevel_mode1", 6); }
    sqlite3* other = nullptr;
    ASSERT_EQ(sqlite3_open(path().c_str(), &other), SQLITE_OK);
    ASSERT_EQ(sqlite3_exec(other, "PRAGMA locking_mode=EXCLUSIVE; BEGIN EXCLUSIVE;", nullptr, nullptr, nullptr),
              SQLITE_OK);
    {
        SqlitePrefStore locked(path());
        EXPECT_FALSE(locked.IsDurable());
        EXPECT_TRUE(log.contains(LogLevel::Error, "memory only"));
        EXPECT_FALSE(log.contains("damaged"));
        locked.SetInt("unlockLevel_mode1", 1);  // memory only: must not reach the file
    }
    sqlite3_exec(other, "COMMIT", nullptr, nullptr, nullptr);
    sqlite3_close(other);

    for (const auto& entry : fs::directory_iterator(dir.path()))
        EXPECT_EQ(entry.path().string().find("damaged"), std::string::npos) << entry.path();
    EXPECT_EQ(Open()->GetInt("unlockLevel_mode1"), 6);
}

}  // namespace
}  // namespace tabby

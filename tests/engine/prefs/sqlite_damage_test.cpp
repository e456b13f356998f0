// Damaged or unusable store files: reported, moved aside (never deleted), replaced by a fresh
// store; a folder that cannot be written falls back to memory. Never a crash.
#include <gtest/gtest.h>
#include <sqlite3.h>

#include <filesystem>
#include <functional>
#include <vector>

#include "engine/core/log.h"
#include "engine/prefs/sqlite_pref_store.h"
#include "temp_dir.h"

namespace tabby {
namespace {

namespace fs = std::filesystem;

// A healthy store with enough values to span many pages, closed (so all is in the main file).
void WriteHealthyStore(const std::string& path) {
    SqlitePrefStore store(path);
    // A failed ASSERT in a void helper returns from that helper alone, so the test that runs the
    // damage has to check HasFatalFailure() itself.
    ASSERT_TRUE(store.IsDurable());
    // 400 values of 200 bytes are 80,000 bytes of text alone, well past the 8 * 4096 = 32,768
    // bytes that PagesOverwritten needs to have room for its damage.
    for (int i = 0; i < 400; ++i) store.SetString("key" + std::to_string(i), std::string(200, char('a' + i % 26)));
}

// sqlite3_open creates a missing file, so the cases that run this on an empty folder get a valid
// database holding just the table or view they ask for. On an existing store it changes the rows
// in place.
void ExecSql(const std::string& path, const char* sql) {
    sqlite3* db = nullptr;
    ASSERT_EQ(sqlite3_open(path.c_str(), &db), SQLITE_OK);
    ASSERT_EQ(sqlite3_exec(db, sql, nullptr, nullptr, nullptr), SQLITE_OK) << sqlite3_errmsg(db);
    // Closed before the store opens the file, so this connection cannot hold a lock on it.
    sqlite3_close(db);
}

// One way to spoil a store. The function is given a path in an empty folder and must leave a
// closed file there, since the test reads it back at once.
struct DamageCase {
    const char* name;
    std::function<void(const std::string& path)> damage;
};
// Test names show the case by its name.
void PrintTo(const DamageCase& c, std::ostream* os) { *os << c.name; }

const std::vector<DamageCase>& DamageCases() {
    static const std::vector<DamageCase> cases{
        {"NotADatabase",
         [](const std::string& p) { test::WriteFile(p, std::string(5000, 'z') + "this is not a database"); }},
        {"Truncated",
         [](const std::string& p) {
             WriteHealthyStore(p);
             // The first page stays whole, so the file still looks like a SQLite database but
             // lacks the pages of its second half.
             fs::resize_file(p, fs::file_size(p) / 2);
         }},
        {"PagesOverwritten",
         [](const std::string& p) {
             WriteHealthyStore(p);
             std::string bytes = test::ReadFile(p);
             // Keeps the loop below inside the buffer, with pages left intact after the damage.
             ASSERT_GT(bytes.size(), 8 * 4096u);
             // With 4096-byte pages this spoils pages 3 to 6, bytes 8192 to 24575, and leaves the
             // file header readable. The filler varies with the position: i = 8192 gives 0x5A, the
             // next byte 0x5D.
             for (size_t i = 2 * 4096; i < 6 * 4096; ++i) bytes[i] = char(0x5A ^ (i * 7));
             test::WriteFile(p, bytes);
         }},
        {"TableOfAnotherShape",
         [](const std::string& p) { ExecSql(p, "CREATE TABLE prefs(name TEXT, amount INTEGER)"); }},
        {"TableWithoutUniqueKeys",
         [](const std::string& p) { ExecSql(p, "CREATE TABLE prefs(key TEXT, type INTEGER, value)"); }},
        {"ViewInPlaceOfTheTable",
         [](const std::string& p) { ExecSql(p, "CREATE VIEW prefs AS SELECT 'k' AS key, 1 AS type, 2 AS value"); }},
    };
    return cases;
}

class DamagedStoreTest : public ::testing::TestWithParam<DamageCase> {};

TEST_P(DamagedStoreTest, IsReportedMovedAsideAndReplaced) {
    test::TempDir dir;
    const std::string path = dir / SqlitePrefStore::kFileName;
    GetParam().damage(path);
    // Without a properly damaged file the checks below would say nothing about the store.
    if (HasFatalFailure()) return;
    // Read before the store opens, because opening moves the file away from this path.
    const std::string damagedBytes = test::ReadFile(path);

    // Starts after the damage is done, so messages from building the healthy store are not
    // captured.
    LogCapture log;
    {
        SqlitePrefStore store(path);
        EXPECT_TRUE(store.IsDurable());
        EXPECT_TRUE(log.contains(LogLevel::Error, path)) << "the error names the file";
        EXPECT_TRUE(log.contains(LogLevel::Error, "damaged"));
        // The Truncated and PagesOverwritten files were built with a key1, so finding it here
        // would mean old content leaked into the fresh store.
        EXPECT_FALSE(store.HasKey("key1"));
        store.SetInt("unlockLevel_mode1", 2);
    }

    // The damaged file is kept, byte for byte, beside the fresh store.
    std::vector<std::string> moved;
    // Side files ending in -wal or -shm may share the prefix; they are skipped so that one damaged
    // store counts as one file.
    for (const auto& entry : fs::directory_iterator(dir.path()))
        if (entry.path().filename().string().starts_with("prefs.sqlite3.damaged-") &&
            !entry.path().string().ends_with("-wal") && !entry.path().string().ends_with("-shm"))
            moved.push_back(entry.path().string());
    // Fatal on failure, because moved[0] is used next.
    ASSERT_EQ(moved.size(), 1u);
    EXPECT_TRUE(test::ReadFile(moved[0]) == damagedBytes) << "the moved file is unchanged";
    EXPECT_TRUE(log.contains(moved[0])) << "the log says where the file went";

    // The fresh store keeps what was written to it and opens cleanly.
    log.clear();
    SqlitePrefStore reopened(path);
    EXPECT_TRUE(reopened.IsDurable());
    EXPECT_EQ(reopened.GetInt("unlockLevel_mode1"), 2);
    // The log was cleared before this second open, so the error from the first one cannot fail
    // this check.
    EXPECT_FALSE(log.contains(LogLevel::Error, ""));
}

// The case name ends the test's name, as in
// Files/DamagedStoreTest.IsReportedMovedAsideAndReplaced/Truncated, so it must be unique and made
// of letters and digits.
INSTANTIATE_TEST_SUITE_P(Files, DamagedStoreTest, ::testing::ValuesIn(DamageCases()),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(DamagedStore, ASecondDamageIsMovedAsideUnderAnotherName) {
    test::TempDir dir;
    const std::string path = dir / SqlitePrefStore::kFileName;
    // Each round's store closes at the end of the loop body; round 1 then writes its garbage over
    // the fresh store that round 0 left.
    for (int round = 0; round < 2; ++round) {
        test::WriteFile(path, "garbage " + std::to_string(round) + std::string(2000, '#'));
        SqlitePrefStore store(path);
        EXPECT_TRUE(store.IsDurable());
    }
    int moved = 0;
    for (const auto& entry : fs::directory_iterator(dir.path()))
        moved += entry.path().filename().string().starts_with("prefs.sqlite3.damaged-") &&
                 test::ReadFile(entry.path()).starts_with("garbage ");
    // If the second move reused the first name, one garbage file would be left and the count would
    // be 1.
    EXPECT_EQ(moved, 2);
}

TEST(DamagedStore, RowsOfUnknownTypeAreSkippedAndTheRestLoads) {
    test::TempDir dir;
    const std::string path = dir / SqlitePrefStore::kFileName;
    { SqlitePrefStore(path).SetInt("claim", 1); }
    // The first store has made the table and closed. 'odd' carries the unknown type 9, 'big'
    // exceeds the 32-bit maximum of 2,147,483,647, and 'text-int' holds text under the same type
    // number as 'big'.
    ExecSql(path,
            "INSERT INTO prefs VALUES('odd', 9, 1);"
            "INSERT INTO prefs VALUES('big', 1, 9999999999);"
            "INSERT INTO prefs VALUES('text-int', 1, 'seven');");
    LogCapture log;
    SqlitePrefStore store(path);
    EXPECT_TRUE(store.IsDurable());
    EXPECT_EQ(store.GetInt("claim"), 1);
    EXPECT_FALSE(store.HasKey("odd") || store.HasKey("big") || store.HasKey("text-int"));
    // The three rows share one warning with a count; bad rows alone do not make the store count as
    // damaged.
    EXPECT_TRUE(log.contains(LogLevel::Warning, "ignored 3 entries"));
}

// An empty file holds no saved values at all; SQLite would take it as a new database without a
// word, so the loss is reported.
TEST(DamagedStore, AZeroByteStoreIsReported) {
    test::TempDir dir;
    const std::string path = dir / SqlitePrefStore::kFileName;
    test::WriteFile(path, "");
    LogCapture log;
    SqlitePrefStore store(path);
    // The loss is reported, yet the store still saves to disk rather than falling back to memory.
    EXPECT_TRUE(store.IsDurable());
    EXPECT_TRUE(log.contains(LogLevel::Error, path + " was an empty file (0 bytes)")) << log.lines().size();
    store.SetInt("firsttime", 1);
}

TEST(UnwritableFolder, FallsBackToMemoryAndSaysSo) {
    test::TempDir dir;
    // A regular file where the save folder should be: no folder can be made there, even by root.
    test::WriteFile(dir / "not-a-folder", "x");
    const std::string path = dir / "not-a-folder/saves/prefs.sqlite3";

    LogCapture log;
    SqlitePrefStore store(path);
    EXPECT_FALSE(store.IsDurable());
    EXPECT_TRUE(log.contains(LogLevel::Error, "memory only"));
    EXPECT_TRUE(log.contains(LogLevel::Error, path));
    store.SetInt("total_coins", 500);
    store.SetString("Coming_GP", "Yes");
    // Reads, writes and DeleteAll must work the same without a file, so the game can go on.
    EXPECT_EQ(store.GetInt("total_coins"), 500);
    EXPECT_EQ(store.GetString("Coming_GP"), "Yes");
    store.DeleteAll();
    EXPECT_FALSE(store.HasKey("total_coins"));
    // The file that blocks the folder must not be moved aside or replaced to make room.
    EXPECT_EQ(test::ReadFile(dir / "not-a-folder"), "x");
}

TEST(UnwritableFolder, APathThatIsAFolderFallsBackToMemory) {
    test::TempDir dir;
    fs::create_directories(dir / "prefs.sqlite3");
    LogCapture log;
    SqlitePrefStore store(dir / "prefs.sqlite3");
    // Something exists at the path here, unlike in the test above, but SQLite cannot open a folder
    // as a database.
    EXPECT_FALSE(store.IsDurable());
    EXPECT_TRUE(log.contains(LogLevel::Error, "memory only"));
    EXPECT_TRUE(fs::is_directory(dir / "prefs.sqlite3")) << "left as it was, not moved aside";
    store.SetInt("mode", 2);
    EXPECT_EQ(store.GetInt("mode"), 2);
}

}  // namespace
}  // namespace tabby

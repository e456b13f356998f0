// SqlitePrefStore: the durable preference store, an SQLite file in the save folder.
//
//  - All values are loaded into memory when the store opens; reads never touch the disk.
//  - Each Set or DeleteKey that changes something is one small transaction, committed to the
//    write-ahead log before the call returns, so a process killed at any moment reopens with
//    every write that returned. Writing a value that is already stored (same type and value)
//    or deleting an absent key does no SQL at all.
//  - A file that is not a database, fails its integrity check, or holds an unusable table is
//    reported with LogError, renamed to "<path>.damaged-<time>" and replaced by a fresh store.
//  - When the file cannot be opened at all (the folder cannot be created or written, the file
//    is locked by another process), the error is logged and the store keeps values in memory
//    only for this session; the file, if any, is left untouched.
//  - The log is copied back into the file (checkpointed) on a background thread, so a write
//    never waits for the disk syncs of a checkpoint.
//  - When a write fails (disk full), the error is logged once, the value stays in memory, and
//    the whole store is written again with the next change (or when the store closes).
// Floats are stored by bit pattern, so every float reads back exactly. Main thread only.
#pragma once
#include <string>

#include "engine/prefs/pref_store.h"
#include "engine/prefs/pref_values.h"
#include "engine/prefs/sqlite_connection.h"
#include "engine/prefs/wal_checkpointer.h"

namespace tabby {

class SqlitePrefStore final : public PrefStore {
public:
    // The file name the game uses inside its save folder.
    static constexpr const char* kFileName = "prefs.sqlite3";

    // Opens or creates the store at `path` (always taken as a plain file name, made absolute),
    // creating missing folders. Never throws: on failure the store works from memory (see
    // IsDurable).
    explicit SqlitePrefStore(std::string path);
    ~SqlitePrefStore() override;

    // True when writes go to the file; false after falling back to memory only.
    bool IsDurable() const { return durable_; }
    // The absolute path of the file.
    const std::string& Path() const { return path_; }

    int GetInt(const std::string& key, int def = 0) const override { return values_.GetInt(key, def); }
    float GetFloat(const std::string& key, float def = 0) const override { return values_.GetFloat(key, def); }
    std::string GetString(const std::string& key, const std::string& def = "") const override {
        return values_.GetString(key, def);
    }
    void SetInt(const std::string& key, int value) override;
    void SetFloat(const std::string& key, float value) override;
    void SetString(const std::string& key, const std::string& value) override;
    bool HasKey(const std::string& key) const override { return values_.Has(key); }
    void DeleteKey(const std::string& key) override;
    void DeleteAll() override;

private:
    enum class OpenResult { Ok, Damaged, Unavailable };

    void OpenOrRecover();
    OpenResult TryOpen(std::string& reason);
    int PrepareStatements();
    OpenResult Load(std::string& reason);
    void StartCheckpoints();
    static int OnWalCommit(void* self, sqlite3* db, const char* name, int frames);
    void CheckpointIfDue();
    void CloseFile();
    void FallBackToMemory(const std::string& why);

    // Writes the current state of `key` (its value, or its absence).
    void Persist(const std::string& key);
    int WriteKey(const std::string& key, const PrefValues::Value* value);
    void WriteFailed(int rc, const std::string& what);
    // Rewrites the whole table from memory in one transaction, after a failed write.
    bool Resync();

    std::string path_;
    PrefValues values_;
    SqliteConnection db_;  // declared before the statements: they are finalized first
    SqliteStatement upsert_;
    SqliteStatement erase_;
    SqliteStatement clear_;
    WalCheckpointer checkpointer_;  // stopped before the connection closes (see CloseFile)
    bool durable_ = false;
    bool unsaved_ = false;            // a write failed; memory holds changes the file lacks
    bool fullCheckpointDue_ = false;  // the log has grown past the background thread's pace
};

}  // namespace tabby

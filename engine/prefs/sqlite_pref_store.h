// SqlitePrefStore: the durable preference store, an SQLite file in the save folder.
//
//  - All values are loaded into memory when the store opens; reads never touch the disk.
//  - Each Set or DeleteKey that changes something is one small transaction, committed to the
//    write-ahead log before the call returns, so a process killed at any moment reopens with
//    every write that returned. Writing a value that is already stored (same type and value)
//    or deleting an absent key does no SQL at all. A batch (PrefBatch) commits its writes in
//    one transaction when it ends: all of them survive a kill, or none.
//  - A file that is not a database, fails its integrity check, or holds an unusable table is
//    reported with LogError, renamed to "<path>.damaged-<time>" and replaced by a fresh store.
//    A store file of zero bytes (no saved values at all) is reported too.
//  - When the file can be read but not written (a read-only folder, a full disk), the saved
//    values are loaded, changes are kept in memory, and the log says once that they cannot be
//    saved (IsReadOnly). When it cannot even be read (the folder cannot be created, the file is
//    locked by another process), the store starts empty in memory; the file is left untouched.
//  - The log is copied back into the file (checkpointed), synced and truncated on a background
//    thread only, so a write never runs a checkpoint; the log file stays around 2 MB at most.
//  - When a write fails (disk full, a lock held too long), the error is logged once, the value
//    stays in memory, and every key changed since is written with the next change (or when the
//    store closes); keys that did not change are never rewritten or deleted.
// Floats are stored by bit pattern, so every float reads back exactly. Main thread only.
#pragma once
#include <string>
#include <unordered_set>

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
    // True when the saved values were loaded from a file that cannot be written.
    bool IsReadOnly() const { return readOnly_; }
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
    void BeginBatch() override { ++batchDepth_; }
    void EndBatch() override;

private:
    enum class OpenResult { Ok, Damaged, Unavailable };

    void OpenOrRecover();
    OpenResult TryOpen(std::string& reason);
    // Loads the values of a file that cannot be opened for writing; true when that worked.
    bool TryOpenReadOnly(std::string& reason);
    int PrepareStatements();
    OpenResult Load(std::string& reason);
    void StartCheckpoints();
    static int OnWalCommit(void* self, sqlite3* db, const char* name, int frames);
    void CloseFile();
    void FallBackToMemory(const std::string& why);

    // Writes the current state of `key` (its value, or its absence), now or when the batch ends.
    void Persist(const std::string& key);
    int WriteKey(const std::string& key, const PrefValues::Value* value);
    void WriteFailed(int rc, const std::string& what);
    // Writes every key in dirty_ (after a pending clear) in one transaction; false when it failed
    // (they stay dirty).
    bool Flush();

    std::string path_;
    PrefValues values_;
    SqliteConnection db_;  // declared before the statements: they are finalized first
    SqliteStatement upsert_;
    SqliteStatement erase_;
    SqliteStatement clear_;
    WalCheckpointer checkpointer_;  // stopped before the connection closes (see CloseFile)
    bool durable_ = false;
    bool readOnly_ = false;
    std::unordered_set<std::string> dirty_;  // keys whose value in memory the file lacks
    bool clearPending_ = false;              // DeleteAll has not reached the file yet
    bool failing_ = false;                   // the last write failed (reported once)
    int batchDepth_ = 0;
};

}  // namespace tabby

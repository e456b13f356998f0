// SqlitePrefStore: the durable preference store, an SQLite file in the save folder.
//
//  - All values are loaded into memory when the store opens; reads never touch the disk.
//  - Each Set or DeleteKey that changes something is appended, as one self-checking record, to
//    a change log beside the file with a single write() before the call returns, so a process
//    killed at any moment reopens with every write that returned. The write never waits on the
//    disk: a background thread stores the logged changes in the SQLite file, syncs, checkpoints
//    and deletes the applied logs (see PrefJournal). Opening replays a log left by a killed run
//    before anything is read; a record cut short by the kill is dropped. Writing a value that is
//    already stored (same type and value) or deleting an absent key writes nothing. A batch
//    (PrefBatch) is one record when it ends: all of its writes survive a kill, or none.
//  - A file that is not a database, fails its integrity check, or holds an unusable table is
//    reported with LogError, renamed to "<path>.damaged-<time>" and replaced by a fresh store
//    (the change log's records are then stored in the fresh one). A store file of zero bytes
//    (no saved values at all) is reported too.
//  - When the file can be read but not written (a read-only folder, a full disk, or another
//    running copy of the game writing it), the saved values and logged changes are loaded,
//    changes are kept in memory, and the log says once that they cannot be saved (IsReadOnly).
//    When it cannot even be read (the folder cannot be created, the file is locked by another
//    process), the store starts empty in memory; the file is left untouched.
//  - Stores opened on the same file in one process share one change log, so their writes land
//    in the order they were made; a store opened while another is open reads what a restart
//    would find.
//  - When a write fails (disk full), the error is logged once, the value stays in memory, and
//    every key changed since is written with the next change (or when the store closes); keys
//    that did not change are never rewritten or deleted.
// Floats are stored by bit pattern, so every float reads back exactly. Main thread only.
#pragma once
#include <chrono>
#include <memory>
#include <string>
#include <unordered_set>

#include "engine/prefs/pref_store.h"
#include "engine/prefs/pref_values.h"
#include "engine/prefs/sqlite_connection.h"

namespace tabby {

class PrefJournal;
class PrefRecordWriter;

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
    // The change log file writes go to now (empty when not durable); for tests and tools.
    std::string LogPath() const;
    // Waits until every write so far is stored in the SQLite file itself (tests, and tools that
    // copy the file); false on timeout or when the store is not durable.
    bool WaitUntilStored(std::chrono::milliseconds timeout) const;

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
    OpenResult Load(std::string& reason);
    // Shows the saved values, and keeps changes in memory only, saying why once.
    void BecomeReadOnly(const std::string& why);
    void FallBackToMemory(const std::string& why);

    // Writes the current state of `key` (its value, or its absence), now or when the batch ends.
    void Persist(const std::string& key);
    void WriteFailed(int err, const std::string& what);
    // Writes every key in dirty_ (after a pending clear) as one record; false when it failed
    // (they stay dirty).
    bool Flush();

    std::string path_;
    PrefValues values_;
    SqliteConnection db_;  // open only while the store opens
    std::shared_ptr<PrefJournal> journal_;
    std::unique_ptr<PrefRecordWriter> record_;
    bool durable_ = false;
    bool readOnly_ = false;
    std::unordered_set<std::string> dirty_;  // keys whose value in memory the file lacks
    bool clearPending_ = false;              // DeleteAll has not reached the file yet
    bool failing_ = false;                   // the last write failed (reported once)
    int batchDepth_ = 0;
};

}  // namespace tabby

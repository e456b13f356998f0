// PrefJournal: where the durable store's writes go, so that no write waits on the disk.
//
// The game thread appends each change (or batch) as one self-checking record to a side log
// beside the store file with a single write(): once that returns, the record is in the system's
// page cache and survives the process being killed. A background thread, with its own SQLite
// connection, reads the new records back, stores them in the table in one transaction per pass
// (synced: the connection runs synchronous=FULL), and keeps the WAL checkpointed. The log is
// rotated without a lock: the thread prepares the next log file, the writer switches to it once
// the current one holds kRotateBytes, and the thread deletes the old one after storing the
// rest of it. Every disk sync, checkpoint, file creation and deletion runs on that thread.
//
// One journal serves every store open on the same file in this process (Find), so their writes
// land in the order they were made. On close, everything is stored, the logs are deleted and
// the WAL is truncated. When the thread cannot store (the file is locked or the disk full), the
// records stay in the log, are retried, and are replayed by the next start if need be.
#pragma once
#include <atomic>
#include <chrono>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <thread>
#include <vector>

#include "engine/prefs/internal/pref_log_files.h"
#include "engine/prefs/internal/pref_table.h"
#include "engine/prefs/sqlite_connection.h"

namespace tabby {

class PrefJournal {
public:
    // Size at which the writer switches to the next log file.
    static constexpr std::uint64_t kRotateBytes = 64 * 1024;

    // The journal of the store file at `dbPath` running in this process, or null.
    static std::shared_ptr<PrefJournal> Find(const std::string& dbPath);
    // Starts the journal of `dbPath` on a fresh log numbered `number`, holding `lock`. Null, with
    // `error` set, when the log or the thread's connection cannot be made.
    static std::shared_ptr<PrefJournal> Start(const std::string& dbPath, std::uint64_t number, PrefLogLock lock,
                                              std::string& error);
    // Stores everything appended, then deletes the logs (or leaves them for the next start).
    ~PrefJournal();
    PrefJournal(const PrefJournal&) = delete;
    PrefJournal& operator=(const PrefJournal&) = delete;

    // Appends one record with one write(); no sync, no lock, no allocation. Returns 0, or the
    // errno of a failed write (nothing of the record is then left in the log). Game thread only.
    int Append(std::string_view record);
    // The log file appends go to now.
    std::string LogPath() const { return PrefLogPath(dbPath_, number_); }
    // Waits until everything appended so far is stored in the table; false on timeout.
    bool WaitUntilStored(std::chrono::milliseconds timeout) const;

private:
    // A log file as the thread sees it: the part [applied, end) is still to be stored.
    struct LogFile {
        int fd = -1;
        std::uint64_t number = 0;
        std::uint64_t applied = 0;
        std::uint64_t end = 0;
    };

    PrefJournal(std::string dbPath, std::uint64_t number, PrefLogLock lock);
    bool Open(std::string& error);
    void Run();
    // Reads whole records from `applied` on, about `budget` bytes of them (at least one record),
    // into `changes`; returns the offset after the last one read.
    std::uint64_t ReadNew(const LogFile& file, std::uint64_t budget, std::vector<PrefChange>& changes);
    int CreateLog(std::uint64_t number);
    void Finish(LogFile& current);
    static std::uint64_t Pack(std::uint64_t number, std::uint64_t size);

    const std::string dbPath_;
    PrefLogLock lock_;
    SqliteConnection db_;  // the thread's connection; statements are finalized first
    PrefTable table_;
    std::thread thread_;

    // The writer's side (game thread).
    int fd_ = -1;
    std::uint64_t number_ = 0;
    std::uint64_t size_ = 0;
    const std::uint64_t firstNumber_;

    // Shared between the writer and the thread.
    std::atomic<std::uint64_t> published_{0};   // current log number and its size (Pack)
    std::atomic<std::uint64_t> sealedSize_{0};  // final size of the log the writer left
    std::atomic<int> spareFd_{-1};              // the next log, ready for the writer
    std::atomic<std::uint64_t> stored_{0};      // the published value stored in full
    std::atomic<std::uint32_t> wake_{0};
    std::atomic<bool> stop_{false};
};

}  // namespace tabby

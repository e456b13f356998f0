// WalCheckpointer: copies the write-ahead log back into the database file on a background
// thread, through its own connection, so that no checkpoint, disk sync or log truncation ever
// runs inside a game write. The writer's connection turns its own automatic checkpoints off and
// calls Request() from its WAL hook once the log holds enough frames; a log that has outgrown
// the thread's pace is checkpointed in full and truncated, by the thread, when the writer is
// between writes.
#pragma once
#include <atomic>
#include <string>
#include <thread>

#include "engine/prefs/sqlite_connection.h"

namespace tabby {

class WalCheckpointer {
public:
    WalCheckpointer() = default;
    ~WalCheckpointer() { Stop(); }
    WalCheckpointer(const WalCheckpointer&) = delete;
    WalCheckpointer& operator=(const WalCheckpointer&) = delete;

    // Opens a second connection to the database at `path` (already in WAL mode) and starts the
    // thread. Returns false, with `error` set, when the connection cannot be opened.
    bool Start(const std::string& path, std::string& error);
    // Finishes any running checkpoint, stops the thread and closes the connection.
    void Stop();
    bool IsRunning() const { return thread_.joinable(); }

    // Asks for a checkpoint soon; `truncate`: copy the whole log and cut it back to nothing.
    // Lock-free and allocation-free; safe from a WAL hook.
    void Request(bool truncate = false);
    // Checkpoints run so far (passive, truncating), for tests.
    unsigned passiveRuns() const { return passiveRuns_.load(); }
    unsigned truncateRuns() const { return truncateRuns_.load(); }

private:
    void Run();

    SqliteConnection db_;
    std::thread thread_;
    std::atomic<unsigned> requests_{0};
    std::atomic<bool> truncate_{false};
    std::atomic<bool> stop_{false};
    std::atomic<unsigned> passiveRuns_{0};
    std::atomic<unsigned> truncateRuns_{0};
};

}  // namespace tabby

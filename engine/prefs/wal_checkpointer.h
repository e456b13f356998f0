// WalCheckpointer: copies the write-ahead log back into the database file on a background
// thread, through its own connection, so the disk syncs of a checkpoint never run inside a
// game write. The writer's connection turns its own automatic checkpoints off and calls
// Request() from its WAL hook once the log holds enough frames.
#pragma once
#include <atomic>
#include <mutex>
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

    // Asks for a checkpoint soon. Lock-free and allocation-free; safe from a WAL hook.
    void Request();
    // Runs a full checkpoint through the writer's connection `db` and truncates the log, after
    // waiting for the thread's current checkpoint (SQLite refuses two at once). Returns
    // SQLite's code. For when the log outgrows the thread.
    int CheckpointAndTruncate(sqlite3* db);

private:
    void Run();

    SqliteConnection db_;
    std::thread thread_;
    std::atomic<unsigned> requests_{0};
    std::atomic<bool> stop_{false};
    std::mutex checkpointing_;  // held for the length of each checkpoint
};

}  // namespace tabby

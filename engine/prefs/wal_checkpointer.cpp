#include "engine/prefs/wal_checkpointer.h"

#include <system_error>

namespace tabby {

bool WalCheckpointer::Start(const std::string& path, std::string& error) {
    Stop();
    int rc = db_.Open(path);
    if (rc == SQLITE_OK) rc = db_.Exec("PRAGMA synchronous=NORMAL");
    if (rc != SQLITE_OK) {
        error = db_.Describe(rc);
        db_.Close();
        return false;
    }
    stop_ = false;
    try {
        thread_ = std::thread([this] { Run(); });
    } catch (const std::system_error& e) {
        error = std::string("cannot start a thread: ") + e.what();
        db_.Close();
        return false;
    }
    return true;
}

void WalCheckpointer::Stop() {
    if (thread_.joinable()) {
        stop_ = true;
        requests_.fetch_add(1);
        requests_.notify_one();
        thread_.join();
    }
    db_.Close();
}

void WalCheckpointer::Request() {
    requests_.fetch_add(1, std::memory_order_release);
    requests_.notify_one();
}

void WalCheckpointer::Run() {
    unsigned seen = 0;
    for (;;) {
        requests_.wait(seen, std::memory_order_acquire);
        if (stop_) return;
        seen = requests_.load(std::memory_order_acquire);
        // Passive: copies what it can without waiting for the writer; the writer restarts the
        // log from its start on its next commit once everything is copied.
        std::lock_guard lock(checkpointing_);
        sqlite3_wal_checkpoint_v2(db_.get(), nullptr, SQLITE_CHECKPOINT_PASSIVE, nullptr, nullptr);
    }
}

int WalCheckpointer::CheckpointAndTruncate(sqlite3* db) {
    std::lock_guard lock(checkpointing_);
    return sqlite3_wal_checkpoint_v2(db, nullptr, SQLITE_CHECKPOINT_TRUNCATE, nullptr, nullptr);
}

}  // namespace tabby

#include "engine/prefs/wal_checkpointer.h"

#include <system_error>

namespace tabby {

namespace {
// How long a truncating checkpoint waits for the writer to finish its transaction. Game writes
// are short; one that never ends leaves the log to the next request.
constexpr int kTruncateBusyMs = 100;
}  // namespace

bool WalCheckpointer::Start(const std::string& path, std::string& error) {
    Stop();
    int rc = db_.Open(path);
    if (rc == SQLITE_OK) rc = db_.Exec("PRAGMA synchronous=NORMAL");
    if (rc != SQLITE_OK) {
        error = db_.Describe(rc);
        db_.Close();
        return false;
    }
    sqlite3_busy_timeout(db_.get(), kTruncateBusyMs);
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

void WalCheckpointer::Request(bool truncate) {
    if (truncate) truncate_.store(true, std::memory_order_relaxed);
    requests_.fetch_add(1, std::memory_order_release);
    requests_.notify_one();
}

void WalCheckpointer::Run() {
    unsigned seen = 0;
    for (;;) {
        requests_.wait(seen, std::memory_order_acquire);
        if (stop_) return;
        seen = requests_.load(std::memory_order_acquire);
        // Passive: copies what it can, with its disk syncs, without holding the writer up; the
        // writer restarts the log from its start on its next commit once everything is copied.
        // Under a steady stream of writes that never happens, and the log is cut back by a
        // truncating checkpoint, which waits for the writer to be between two writes and holds
        // it up while it copies and syncs.
        if (truncate_.exchange(false)) {
            sqlite3_wal_checkpoint_v2(db_.get(), nullptr, SQLITE_CHECKPOINT_TRUNCATE, nullptr, nullptr);
            truncateRuns_.fetch_add(1);
        } else {
            sqlite3_wal_checkpoint_v2(db_.get(), nullptr, SQLITE_CHECKPOINT_PASSIVE, nullptr, nullptr);
            passiveRuns_.fetch_add(1);
        }
    }
}

}  // namespace tabby

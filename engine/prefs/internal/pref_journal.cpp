#include "engine/prefs/internal/pref_journal.h"

#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <map>
#include <mutex>
#include <system_error>

#include "engine/core/log.h"

namespace tabby {

namespace {

// A pass stores what has gathered, then waits this long before the next, so a burst of writes
// lands in a few transactions (each one a disk sync) rather than one each.
constexpr auto kGatherTime = std::chrono::milliseconds(5);
// The most of the logs one pass reads and stores (about 100,000 small changes).
constexpr std::uint64_t kPassBytes = 4u << 20;
// After a failed pass (the file locked by another connection, the disk full).
constexpr auto kRetryTime = std::chrono::milliseconds(50);
// Failed passes at close before the rest is left in the log for the next start.
constexpr int kCloseTries = 3;
constexpr int kThreadBusyMs = 1000;
// The WAL is checkpointed by the thread's commits once it holds this many pages, and cut back
// to this size when it restarts.
constexpr const char* kThreadPragmas =
    "PRAGMA synchronous=FULL; PRAGMA wal_autocheckpoint=256; PRAGMA journal_size_limit=1048576";

constexpr int kSizeBits = 40;
constexpr std::uint64_t kSizeMask = (std::uint64_t(1) << kSizeBits) - 1;

std::mutex& JournalsMutex() {
    static std::mutex m;
    return m;
}
std::map<std::string, std::weak_ptr<PrefJournal>>& Journals() {
    static std::map<std::string, std::weak_ptr<PrefJournal>> journals;
    return journals;
}

}  // namespace

std::uint64_t PrefJournal::Pack(std::uint64_t number, std::uint64_t size) {
    return (number << kSizeBits) | (size & kSizeMask);
}

std::shared_ptr<PrefJournal> PrefJournal::Find(const std::string& dbPath) {
    std::lock_guard lock(JournalsMutex());
    auto it = Journals().find(dbPath);
    return it == Journals().end() ? nullptr : it->second.lock();
}

std::shared_ptr<PrefJournal> PrefJournal::Start(const std::string& dbPath, std::uint64_t number, PrefLogLock lock,
                                                std::string& error) {
    std::shared_ptr<PrefJournal> journal(new PrefJournal(dbPath, number, std::move(lock)));
    if (!journal->Open(error)) return nullptr;
    std::lock_guard guard(JournalsMutex());
    Journals()[dbPath] = journal;
    return journal;
}

PrefJournal::PrefJournal(std::string dbPath, std::uint64_t number, PrefLogLock lock)
    : dbPath_(std::move(dbPath)), lock_(std::move(lock)), number_(number), firstNumber_(number) {}

bool PrefJournal::Open(std::string& error) {
    int rc = db_.Open(dbPath_);
    if (rc == SQLITE_OK) rc = db_.Exec(kThreadPragmas);
    if (rc == SQLITE_OK) rc = table_.Prepare(db_);
    if (rc != SQLITE_OK) {
        error = "the background connection: " + db_.Describe(rc);
        return false;
    }
    sqlite3_busy_timeout(db_.get(), kThreadBusyMs);
    fd_ = CreateLog(number_);
    if (fd_ < 0) {
        error = "cannot create " + LogPath() + ": " + std::strerror(errno);
        return false;
    }
    published_.store(Pack(number_, 0));
    stored_.store(Pack(number_, 0));
    try {
        thread_ = std::thread([this] { Run(); });
    } catch (const std::system_error& e) {
        error = std::string("cannot start a thread: ") + e.what();
        return false;
    }
    return true;
}

PrefJournal::~PrefJournal() {
    if (thread_.joinable()) {
        stop_.store(true, std::memory_order_release);
        wake_.fetch_add(1, std::memory_order_release);
        wake_.notify_one();
        thread_.join();
    } else if (fd_ >= 0) {
        close(fd_);  // never started: the empty log goes
        unlink(LogPath().c_str());
    }
    table_.Finalize();
    db_.Close();
    std::lock_guard guard(JournalsMutex());
    auto it = Journals().find(dbPath_);
    if (it != Journals().end() && it->second.expired()) Journals().erase(it);
}

int PrefJournal::CreateLog(std::uint64_t number) {
    return open(PrefLogPath(dbPath_, number).c_str(), O_RDWR | O_CREAT | O_TRUNC | O_APPEND | O_CLOEXEC | O_NOFOLLOW,
                0644);
}

int PrefJournal::Append(std::string_view record) {
    const char* p = record.data();
    std::size_t left = record.size();
    while (left > 0) {
        const ssize_t n = write(fd_, p, left);
        if (n > 0) {
            p += n;
            left -= std::size_t(n);
            continue;
        }
        if (n < 0 && errno == EINTR) continue;
        const int err = n < 0 ? errno : EIO;
        // A part of the record would read as torn and end the log there: cut it off again.
        if (p != record.data() && ftruncate(fd_, off_t(size_)) != 0) return errno;
        return err;
    }
    size_ += record.size();
    if (size_ >= kRotateBytes) {
        const int spare = spareFd_.exchange(-1, std::memory_order_acquire);
        if (spare >= 0) {
            sealedSize_.store(size_, std::memory_order_relaxed);
            fd_ = spare;
            ++number_;
            size_ = 0;
        }
    }
    published_.store(Pack(number_, size_), std::memory_order_release);
    wake_.fetch_add(1, std::memory_order_release);
    wake_.notify_one();
    return 0;
}

bool PrefJournal::WaitUntilStored(std::chrono::milliseconds timeout) const {
    const auto deadline = std::chrono::steady_clock::now() + timeout;
    while (stored_.load(std::memory_order_acquire) != published_.load(std::memory_order_acquire)) {
        if (std::chrono::steady_clock::now() > deadline) return false;
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    return true;
}

std::uint64_t PrefJournal::ReadNew(const LogFile& file, std::uint64_t budget, std::vector<PrefChange>& changes) {
    std::uint64_t want = std::min(file.end - file.applied, budget);
    std::string bytes;
    for (;;) {
        ReadFileRange(file.fd, file.applied, want, bytes);
        const std::size_t good = ReadPrefRecords(bytes, changes);
        if (good == want) return file.applied + good;
        // The budget ended inside a record: the records before it are this pass's; a first
        // record larger than the budget is read whole.
        if (good > 0 && want < file.end - file.applied) return file.applied + good;
        if (good == 0 && want < file.end - file.applied) {
            want = std::min(file.end - file.applied, std::max<std::uint64_t>(want * 2, 4096));
            continue;
        }
        LogError("Prefs: the change log " + PrefLogPath(dbPath_, file.number) + " could not be read back in full");
        return file.end;
    }
}

void PrefJournal::Run() {
    LogFile current{fd_, firstNumber_, 0, 0};
    LogFile sealed;
    int spare = -1;
    bool failing = false;
    int closeTries = 0;
    std::vector<PrefChange> changes;
    for (;;) {
        const std::uint32_t seen = wake_.load(std::memory_order_acquire);
        const bool stopping = stop_.load(std::memory_order_acquire);
        const std::uint64_t published = published_.load(std::memory_order_acquire);
        if ((published >> kSizeBits) != current.number) {
            // The writer moved on to the spare: the old log ends where it left it.
            sealed = current;
            sealed.end = sealedSize_.load(std::memory_order_relaxed);
            current = LogFile{spare, current.number + 1, 0, 0};
            spare = -1;
        }
        current.end = published & kSizeMask;

        const bool pending = sealed.fd >= 0 || current.applied < current.end;
        if (pending) {
            // One pass stores at most about kPassBytes of the logs, so a burst written while the
            // file was locked is stored in bounded steps rather than all read into memory at once.
            changes.clear();
            std::uint64_t sealedTo = sealed.applied, currentTo = current.applied;
            if (sealed.fd >= 0) sealedTo = ReadNew(sealed, kPassBytes, changes);
            const std::uint64_t used = sealedTo - sealed.applied;
            if (sealedTo == sealed.end && used < kPassBytes) currentTo = ReadNew(current, kPassBytes - used, changes);
            const int rc = changes.empty() ? SQLITE_OK : table_.ApplyAll(db_, changes);
            if (rc != SQLITE_OK) {
                if (!failing)
                    LogWarning("Prefs: the latest changes could not be stored in " + dbPath_ + " yet (" +
                               db_.Describe(rc) + "); they are kept in the change log and retried");
                failing = true;
                if (stopping && ++closeTries >= kCloseTries) break;
                std::this_thread::sleep_for(kRetryTime);
                continue;
            }
            if (failing) Log("Prefs: the change log is stored in " + dbPath_ + " again");
            failing = false;
            sealed.applied = sealedTo;
            current.applied = currentTo;
            if (sealed.fd >= 0 && sealed.applied == sealed.end) {
                close(sealed.fd);
                unlink(PrefLogPath(dbPath_, sealed.number).c_str());
                sealed = LogFile{};
            }
            if (sealed.fd < 0 && current.applied == current.end) stored_.store(published, std::memory_order_release);
            if (sealed.fd >= 0 || current.applied < current.end) continue;  // more than one pass held
        }
        if (stopping) {
            Finish(current);
            return;
        }
        if (spare < 0) {
            spare = CreateLog(current.number + 1);
            if (spare >= 0) spareFd_.store(spare, std::memory_order_release);
        }
        if (pending) {
            std::this_thread::sleep_for(kGatherTime);
            continue;
        }
        wake_.wait(seen, std::memory_order_acquire);
    }
    // Storing failed at close: the logs stay for the next start to replay.
    if (sealed.fd >= 0) close(sealed.fd);
    if (current.fd >= 0) close(current.fd);
    const int unused = spareFd_.exchange(-1);
    if (unused >= 0) close(unused);
    LogError("Prefs: the latest changes could not be stored in " + dbPath_ +
             "; they stay in the change log and are stored at the next start");
}

void PrefJournal::Finish(LogFile& current) {
    sqlite3_wal_checkpoint_v2(db_.get(), nullptr, SQLITE_CHECKPOINT_TRUNCATE, nullptr, nullptr);
    close(current.fd);
    unlink(PrefLogPath(dbPath_, current.number).c_str());
    const int unused = spareFd_.exchange(-1);
    if (unused >= 0) {
        close(unused);
        unlink(PrefLogPath(dbPath_, current.number + 1).c_str());
    }
}

}  // namespace tabby

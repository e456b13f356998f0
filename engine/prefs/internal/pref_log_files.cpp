/*
 * Finds, reads and clears away the numbered change logs beside a database file, and guards them
 * with a lock file. A PrefLogSet is used in the order Open, Read, Remove: Open gathers the logs,
 * Read decodes them into one list of changes and flags damaged files, and Remove deletes the rest.
 * The changes from Read must therefore be stored before Remove is called.
 */
#include "engine/prefs/internal/pref_log_files.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <charconv>
#include <cstring>
#include <filesystem>
#include <system_error>

#include "engine/core/log.h"
#include "engine/prefs/internal/damaged_file.h"

namespace tabby {
namespace fs = std::filesystem;

std::string PrefLogPath(const std::string& dbPath, std::uint64_t number) {
    return dbPath + "-log." + std::to_string(number);
}

// Leaves `out` shorter than `size` when the file ends early or a read fails, so callers must go by
// its length.
void ReadFileRange(int fd, std::uint64_t offset, std::uint64_t size, std::string& out) {
    out.resize(std::size_t(size));
    std::size_t got = 0;
    while (got < out.size()) {
        const ssize_t n = pread(fd, out.data() + got, out.size() - got, off_t(offset + got));
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) break;
        got += std::size_t(n);
    }
    out.resize(got);
}

// Drops the lock held so far, then empties `other`, so that one descriptor is never closed by two
// owners.
PrefLogLock& PrefLogLock::operator=(PrefLogLock&& other) noexcept {
    if (this != &other) {
        Release();
        fd_ = other.fd_;
        other.fd_ = -1;
    }
    return *this;
}

PrefLogLock::Result PrefLogLock::Acquire(const std::string& dbPath, std::string& error) {
    Release();
    const std::string path = dbPath + "-lock";
    int fd = open(path.c_str(), O_RDWR | O_CREAT | O_CLOEXEC | O_NOFOLLOW, 0644);
    // flock needs no write access, so a lock file that can only be read still serves.
    if (fd < 0) fd = open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NOFOLLOW);
    if (fd < 0) {
        error = "cannot open " + path + ": " + std::strerror(errno);
        return Result::Unavailable;
    }
    // The lock belongs to this open of the file, so a second PrefLogLock in the same process gets
    // Busy too.
    if (flock(fd, LOCK_EX | LOCK_NB) != 0) {
        // Saved first, because close may change errno.
        const int err = errno;
        close(fd);
        error = err == EWOULDBLOCK ? "another running copy of the game is writing it"
                                   : "cannot lock " + path + ": " + std::strerror(err);
        return err == EWOULDBLOCK ? Result::Busy : Result::Unavailable;
    }
    fd_ = fd;
    return Result::Held;
}

void PrefLogLock::Release() {
    if (fd_ >= 0) close(fd_);  // closing drops the lock
    fd_ = -1;
}

void PrefLogSet::Open(const std::string& dbPath) {
    Close();
    const fs::path db(dbPath);
    const std::string prefix = db.filename().string() + "-log.";
    std::error_code ec;
    for (fs::directory_iterator it(db.parent_path(), ec), end; !ec && it != end; it.increment(ec)) {
        const std::string name = it->path().filename().string();
        if (!name.starts_with(prefix)) continue;
        const char* first = name.data() + prefix.size();
        const char* last = name.data() + name.size();
        File f;
        // The whole rest of the name must be a number: for "a.db", the name "a.db-log.12" gives
        // 12, while "a.db-log.12.damaged-..." stops at the dot and is skipped. An empty or
        // overflowing number is skipped as well.
        auto [ptr, err] = std::from_chars(first, last, f.number);
        if (err != std::errc() || ptr != last || first == last) continue;  // not a log (a moved-aside copy)
        f.path = it->path().string();
        f.fd = open(f.path.c_str(), O_RDONLY | O_CLOEXEC | O_NOFOLLOW);
        if (f.fd < 0) {
            LogWarning("Prefs: cannot read the change log " + f.path + ": " + std::strerror(errno));
            continue;
        }
        files_.push_back(std::move(f));
    }
    // Directory order is unspecified, and changes must replay oldest first; comparing numbers puts
    // 9 before 10, which comparing names would not.
    std::sort(files_.begin(), files_.end(), [](const File& a, const File& b) { return a.number < b.number; });
}

void PrefLogSet::Close() {
    for (File& f : files_)
        if (f.fd >= 0) close(f.fd);
    files_.clear();
}

std::vector<PrefChange> PrefLogSet::Read() {
    std::vector<PrefChange> changes;
    std::string bytes;
    for (File& f : files_) {
        struct stat st {};
        ReadFileRange(f.fd, 0, fstat(f.fd, &st) == 0 ? std::uint64_t(st.st_size) : 0, bytes);
        const std::size_t good = ReadPrefRecords(bytes, changes);
        if (good == bytes.size()) continue;
        const std::string_view rest = std::string_view(bytes).substr(good);
        // A record cut short leaves the file unflagged, so Remove deletes it, while other
        // unreadable bytes flag it to be kept. Either way the records before that point count and
        // the later logs are still read.
        if (IsUnfinishedPrefRecord(rest)) {
            LogWarning("Prefs: dropped a change cut short at the end of " + f.path + " (" +
                       std::to_string(rest.size()) + " bytes; it had not been saved when the game stopped)");
        } else {
            f.damaged = true;
            LogError("Prefs: the change log " + f.path + " is damaged after byte " + std::to_string(good) +
                     "; the changes before it are kept, the file is kept for inspection");
        }
    }
    return changes;
}

void PrefLogSet::Remove() {
    for (File& f : files_) {
        if (f.damaged) {
            std::string error;
            // The new name no longer ends in a plain log number, so a later Open passes over the
            // file and its changes are not replayed again.
            std::string moved = MoveAsideDamaged(f.path, error);
            if (moved.empty()) LogWarning("Prefs: " + error);
            continue;
        }
        // A log that is already gone is as good as deleted, so ENOENT gets no warning.
        if (unlink(f.path.c_str()) != 0 && errno != ENOENT)
            LogWarning("Prefs: cannot delete the applied change log " + f.path + ": " + std::strerror(errno));
    }
    Close();
}

}  // namespace tabby

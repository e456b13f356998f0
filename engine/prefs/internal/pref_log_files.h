// The side log's files beside a store file at `dbPath`: "<dbPath>-log.<n>", numbered in the
// order they were started, and "<dbPath>-lock", which the one process writing them holds
// (flock) while it runs, so another never replays or deletes a log that is still written.
#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "engine/prefs/internal/pref_log_record.h"

namespace tabby {

std::string PrefLogPath(const std::string& dbPath, std::uint64_t number);
// Reads up to `size` bytes of `fd` from `offset` into `out` (fewer at the file's end).
void ReadFileRange(int fd, std::uint64_t offset, std::uint64_t size, std::string& out);

// The claim of one process on the logs of a store (RAII).
class PrefLogLock {
public:
    enum class Result { Held, Busy, Unavailable };
    PrefLogLock() = default;
    ~PrefLogLock() { Release(); }
    PrefLogLock(PrefLogLock&& other) noexcept : fd_(other.fd_) { other.fd_ = -1; }
    PrefLogLock& operator=(PrefLogLock&& other) noexcept;
    PrefLogLock(const PrefLogLock&) = delete;
    PrefLogLock& operator=(const PrefLogLock&) = delete;

    // Held: this process owns the logs. Busy: another process does. Unavailable: no lock file
    // can be opened (a read-only folder); `error` says why.
    Result Acquire(const std::string& dbPath, std::string& error);
    void Release();

private:
    int fd_ = -1;
};

// The log files found beside a store, opened (oldest first), so they stay readable even when
// their writer deletes them meanwhile.
class PrefLogSet {
public:
    PrefLogSet() = default;
    ~PrefLogSet() { Close(); }
    PrefLogSet(const PrefLogSet&) = delete;
    PrefLogSet& operator=(const PrefLogSet&) = delete;

    void Open(const std::string& dbPath);
    void Close();
    bool empty() const { return files_.empty(); }
    // The number after the newest file's (1 when there is none).
    std::uint64_t NextNumber() const { return files_.empty() ? 1 : files_.back().number + 1; }
    // Reads every whole record, in order. A record cut short at the end of a file is dropped
    // with a warning; damage in a file is reported and that file is kept (see Remove).
    std::vector<PrefChange> Read();
    // Deletes the files once their changes are stored; a damaged one is moved aside instead.
    void Remove();

private:
    struct File {
        std::uint64_t number = 0;
        std::string path;
        int fd = -1;
        bool damaged = false;
    };
    std::vector<File> files_;
};

}  // namespace tabby

/*
 * Sends each log line to stderr, if that is on, and then to the installed sinks in the order of
 * their ids. One mutex guards the sink table, and LogCapture and LogFile are sinks built on it:
 * each registers a lambda in its constructor and removes it in its destructor. A capture guards
 * its own lines with a second mutex, taken inside the first while a line is delivered.
 */
#include "engine/core/log.h"

#include <atomic>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <map>

namespace tabby {
namespace {

struct LogState {
    std::mutex mutex;
    std::map<int, LogSink> sinks;
    int nextId = 1;
};

LogState& state() {
    static LogState s;
    return s;
}

std::atomic<bool> g_stderr{true};

const char* prefix(LogLevel level) {
    switch (level) {
        case LogLevel::Warning:
            return "warning: ";
        case LogLevel::Error:
            return "error: ";
        default:
            return "";
    }
}

}  // namespace

void LogAt(LogLevel level, std::string_view msg) {
    LogLine line{level, std::string(msg)};
    if (g_stderr.load(std::memory_order_relaxed)) {
        std::fprintf(stderr, "%s%.*s\n", prefix(level), int(msg.size()), msg.data());
    }
    // The lock is held while the sinks run, so a sink must not log, add or remove sinks: the mutex
    // is not recursive. In return, once RemoveLogSink is back, that sink is neither running nor
    // called again.
    auto& s = state();
    std::lock_guard lock(s.mutex);
    for (auto& [id, sink] : s.sinks) sink(line);
}

void Log(std::string_view msg) { LogAt(LogLevel::Info, msg); }
void LogWarning(std::string_view msg) { LogAt(LogLevel::Warning, msg); }
void LogError(std::string_view msg) { LogAt(LogLevel::Error, msg); }

int AddLogSink(LogSink sink) {
    auto& s = state();
    std::lock_guard lock(s.mutex);
    int id = s.nextId++;
    s.sinks.emplace(id, std::move(sink));
    return id;
}

void RemoveLogSink(int id) {
    auto& s = state();
    std::lock_guard lock(s.mutex);
    s.sinks.erase(id);
}

void SetLogToStderr(bool on) { g_stderr = on; }

LogCapture::LogCapture() {
    id_ = AddLogSink([this](const LogLine& l) {
        std::lock_guard lock(mutex_);
        lines_.push_back(l);
    });
}

LogCapture::~LogCapture() { RemoveLogSink(id_); }

std::vector<LogLine> LogCapture::lines() const {
    std::lock_guard lock(mutex_);
    return lines_;
}

bool LogCapture::contains(std::string_view text) const { return count(text) > 0; }

bool LogCapture::contains(LogLevel level, std::string_view text) const {
    std::lock_guard lock(mutex_);
    for (auto& l : lines_)
        if (l.level == level && l.text.find(text) != std::string::npos) return true;
    return false;
}

int LogCapture::count(std::string_view text) const {
    std::lock_guard lock(mutex_);
    int n = 0;
    for (auto& l : lines_)
        if (l.text.find(text) != std::string::npos) ++n;
    return n;
}

void LogCapture::clear() {
    std::lock_guard lock(mutex_);
    lines_.clear();
}

struct LogFile::Impl {
    std::ofstream out;
};

LogFile::LogFile(const std::string& folder, const std::string& stem, int keep) : impl_(std::make_unique<Impl>()) {
    keep = keep < 1 ? 1 : keep;
    namespace fs = std::filesystem;
    auto name = [&](int n) {
        return (fs::path(folder) / (n == 0 ? stem + ".log" : stem + "." + std::to_string(n) + ".log")).string();
    };
    std::error_code ec;
    // Oldest first, so each name is free when the next one moves into it.
    fs::remove(name(keep - 1), ec);
    // With keep = 5, ".4.log" was removed above; now 3 moves to 4, 2 to 3, 1 to 2, and
    // "<stem>.log" to ".1.log". With keep = 1 the loop does not run.
    for (int n = keep - 2; n >= 0; --n)
        if (fs::exists(fs::symlink_status(name(n), ec))) fs::rename(name(n), name(n + 1), ec);
    path_ = name(0);
    impl_->out.open(path_, std::ios::trunc);
    if (!impl_->out) return;
    // The stream lives in the heap-allocated Impl, so the captured pointer holds until the
    // destructor, which removes the sink before impl_ is freed.
    id_ = AddLogSink([out = &impl_->out](const LogLine& l) {
        *out << prefix(l.level) << l.text << '\n';
        out->flush();  // the last lines before a crash are the ones that matter
    });
}

LogFile::~LogFile() {
    // Sink ids start at 1, so 0 means the file never opened and nothing was registered.
    if (id_) RemoveLogSink(id_);
}

bool LogFile::ok() const { return id_ != 0; }

}  // namespace tabby

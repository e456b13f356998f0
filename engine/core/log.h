// Log: the game's diagnostic output. Log, LogWarning and LogError go to every installed sink
// (stderr by default; the app adds a LogFile). Tests install a LogCapture to check lines.
// Thread-safe: the ad service's thread may log too.
#pragma once
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <string_view>
#include <vector>

namespace tabby {

enum class LogLevel { Info, Warning, Error };

struct LogLine {
    LogLevel level;
    std::string text;
};

void Log(std::string_view msg);
void LogWarning(std::string_view msg);
void LogError(std::string_view msg);
void LogAt(LogLevel level, std::string_view msg);

// A sink receives every line. AddLogSink returns an id for RemoveLogSink.
using LogSink = std::function<void(const LogLine&)>;
int AddLogSink(LogSink sink);
void RemoveLogSink(int id);
// Whether the default stderr sink prints (tests and the headless runner turn it off).
void SetLogToStderr(bool on);

// Collects every line logged while it lives (RAII). Lines may be cleared between checks.
class LogCapture {
public:
    LogCapture();
    ~LogCapture();
    LogCapture(const LogCapture&) = delete;
    LogCapture& operator=(const LogCapture&) = delete;

    std::vector<LogLine> lines() const;
    // True when some line contains `text` (optionally of the given level).
    bool contains(std::string_view text) const;
    bool contains(LogLevel level, std::string_view text) const;
    // Number of lines that contain `text`.
    int count(std::string_view text) const;
    void clear();

private:
    mutable std::mutex mutex_;
    std::vector<LogLine> lines_;
    int id_;
};

// Copies every line to "<stem>.log" in a folder while it lives (RAII). The logs of earlier runs
// are kept: the previous "<stem>.log" becomes "<stem>.1.log", that one "<stem>.2.log", and so
// on; only the newest `keep` files, this run's included, stay.
class LogFile {
public:
    LogFile(const std::string& folder, const std::string& stem = "tabby", int keep = 5);
    ~LogFile();
    LogFile(const LogFile&) = delete;
    LogFile& operator=(const LogFile&) = delete;

    // False when the file could not be made (the lines still go to the other sinks).
    bool ok() const;
    const std::string& path() const { return path_; }

private:
    struct Impl;
    std::unique_ptr<Impl> impl_;
    std::string path_;
    int id_ = 0;
};

}  // namespace tabby

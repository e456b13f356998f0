// LocalAnalyticsLog: the analytics service that ships with the game. Each event becomes one
// JSON line appended to a file in the save folder:
//   {"name":"Level_Started_3","params":{},"time":"2025-03-01T10:15:02.123Z"}
//   {"name":"earn_virtual_currency","params":{"coins":500},"time":"..."}
// Every line is flushed as it is written, so a crash loses at most the line being written.
// A name (event or parameter) that breaks the naming rules is reported with LogWarning and
// written unchanged. Text that is not valid UTF-8 is written with U+FFFD in place of the bad
// bytes (a JSON line cannot hold it). When the file cannot be opened or written, one LogError
// line says so and the game carries on; later events try again.
#pragma once
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <functional>
#include <mutex>

#include "engine/services/analytics_service.h"

namespace tabby {

class LocalAnalyticsLog final : public AnalyticsService {
public:
    using WallClock = std::function<std::chrono::system_clock::time_point()>;

    // `file` is opened for appending at the first event. `clock` stamps events (default: now).
    explicit LocalAnalyticsLog(std::filesystem::path file, WallClock clock = {});
    ~LocalAnalyticsLog() override;
    LocalAnalyticsLog(const LocalAnalyticsLog&) = delete;
    LocalAnalyticsLog& operator=(const LocalAnalyticsLog&) = delete;

    void SendEvent(const AnalyticsEvent& event) override;
    const std::filesystem::path& Path() const { return path_; }

private:
    bool EnsureOpenLocked();
    void ReportFailureLocked(const std::string& what);

    std::filesystem::path path_;
    WallClock clock_;
    std::mutex mutex_;
    std::FILE* file_ = nullptr;
    bool failureReported_ = false;
    bool startNewLine_ = false;  // a write failed: the next line starts on a fresh line
};

// The JSON line (without the newline) for an event stamped at `time`.
std::string AnalyticsEventLine(const AnalyticsEvent& event, std::chrono::system_clock::time_point time);

}  // namespace tabby

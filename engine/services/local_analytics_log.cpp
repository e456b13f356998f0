/*
 * Turns each event into one JSON line and appends it to a file that is opened at the first event
 * and then kept open. The names are checked and the line is built before the mutex is taken, so
 * the mutex guards just the file pointer and the two flags. A failed write closes the file, and
 * the next event opens it again.
 */
#include "engine/services/local_analytics_log.h"

#include <cerrno>
#include <cstring>
#include <ctime>
#include <nlohmann/json.hpp>
#include <string>

#include "engine/core/log.h"

namespace tabby {

using nlohmann::json;

namespace {

std::string Iso8601Utc(std::chrono::system_clock::time_point t) {
    using namespace std::chrono;
    const auto ms = duration_cast<milliseconds>(t.time_since_epoch()).count();
    std::time_t secs = static_cast<std::time_t>(ms / 1000);
    long millis = static_cast<long>(ms % 1000);
    // Division truncates toward zero, so a time before 1970 leaves a negative remainder. For -1
    // ms, secs is 0 and millis is -1; borrowing a second gives -1 and 999, which prints as
    // 1969-12-31T23:59:59.999Z.
    if (millis < 0) {
        millis += 1000;
        secs -= 1;
    }
    std::tm tm{};
    gmtime_r(&secs, &tm);
    char buf[80];
    std::snprintf(buf, sizeof buf, "%04d-%02d-%02dT%02d:%02d:%02d.%03ldZ", tm.tm_year + 1900, tm.tm_mon + 1, tm.tm_mday,
                  tm.tm_hour, tm.tm_min, tm.tm_sec, millis);
    return buf;
}

// Quoted and escaped, for log lines.
std::string Quoted(const std::string& s) { return json(s).dump(-1, ' ', false, json::error_handler_t::replace); }

void WarnBrokenNames(const AnalyticsEvent& event) {
    static constexpr const char* kRule =
        " breaks the naming rules (1 to 40 letters, digits or underscores, starting with a letter)";
    if (!IsValidAnalyticsName(event.name)) LogWarning("Analytics event name " + Quoted(event.name) + kRule);
    for (const auto& p : event.params)
        if (!IsValidAnalyticsName(p.name))
            LogWarning("Analytics parameter name " + Quoted(p.name) + " of event " + Quoted(event.name) + kRule);
}

}  // namespace

// A parameter name that occurs twice keeps the later value, because both write the same key. The
// replace handler matters: the default one throws on invalid UTF-8.
std::string AnalyticsEventLine(const AnalyticsEvent& event, std::chrono::system_clock::time_point time) {
    json params = json::object();
    for (const auto& p : event.params) std::visit([&](const auto& v) { params[p.name] = v; }, p.value);
    json line = json::object();
    line["name"] = event.name;
    line["params"] = std::move(params);
    line["time"] = Iso8601Utc(time);
    return line.dump(-1, ' ', false, json::error_handler_t::replace);
}

LocalAnalyticsLog::LocalAnalyticsLog(std::filesystem::path file, WallClock clock)
    : path_(std::move(file)), clock_(std::move(clock)) {
    if (!clock_) clock_ = [] { return std::chrono::system_clock::now(); };
}

LocalAnalyticsLog::~LocalAnalyticsLog() {
    if (file_) std::fclose(file_);
}

bool LocalAnalyticsLog::EnsureOpenLocked() {
    if (file_) return true;
    file_ = std::fopen(path_.c_str(), "ab");
    if (!file_) {
        ReportFailureLocked(std::string("cannot open it: ") + std::strerror(errno));
        return false;
    }
    return true;
}

// The flag is never cleared, so one object logs at most one failure, however many later events are
// lost.
void LocalAnalyticsLog::ReportFailureLocked(const std::string& what) {
    if (failureReported_) return;
    failureReported_ = true;
    LogError("Analytics log " + path_.string() + ": " + what + "; events are not saved until it works again");
}

void LocalAnalyticsLog::SendEvent(const AnalyticsEvent& event) {
    WarnBrokenNames(event);
    // The clock runs outside the lock, so it must cope with concurrent calls if several threads
    // send events.
    std::string line = AnalyticsEventLine(event, clock_());
    line.push_back('\n');

    std::lock_guard lock(mutex_);
    if (!EnsureOpenLocked()) return;
    // Ends the half line that a failed write may have left, so that this event still parses on its
    // own. If nothing had reached the file, the result is just an empty line.
    if (startNewLine_) line.insert(line.begin(), '\n');
    const bool ok = std::fwrite(line.data(), 1, line.size(), file_) == line.size() && std::fflush(file_) == 0;
    if (ok) {
        startNewLine_ = false;
        return;
    }
    ReportFailureLocked(std::string("cannot write to it: ") + std::strerror(errno));
    // Part of the line may have reached the file: reopen next time and start a fresh line.
    std::fclose(file_);
    file_ = nullptr;
    startNewLine_ = true;
}

}  // namespace tabby

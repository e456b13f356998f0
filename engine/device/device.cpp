/*
 * Static calls pass to whichever backend is current, and calendar values travel as seconds since
 * 1970, with the local reading encoded as if it were UTC. The date helpers turn those seconds into
 * calendar fields and back, so clock reads, zone offsets and parsed text all meet in one integer
 * form. Addresses pass a scheme and character check before a backend sees them. The quit flag and
 * the low-memory listeners are process-wide state kept here, outside the backends.
 */
#include "engine/device/device.h"

#include <spawn.h>
#include <sys/wait.h>

#include <atomic>
#include <cerrno>
#include <chrono>
#include <cstdio>
#include <ctime>
#include <fstream>
#include <map>
#include <system_error>
#include <thread>

#include "engine/core/log.h"

extern char** environ;

namespace tabby {

namespace {
DesktopDevice g_desktop;
// Atomic, so it may be set from another thread; the listener map and id counter below have no such
// protection.
std::atomic<bool> g_quit{false};
std::map<int, std::function<void()>> g_lowMemory;
int g_nextListener = 1;

// Days from 1970-01-01 to y-m-d (proleptic Gregorian), after Howard Hinnant's algorithm.
int64_t DaysFromCivil(int y, unsigned m, unsigned d) {
    // Years are counted from March, which puts the leap day last. 2024-02-29 becomes year 2023,
    // era 5, yoe 23, doy 365 and doe 8765, giving day 19782.
    y -= m <= 2;
    const int64_t era = (y >= 0 ? y : y - 399) / 400;
    const unsigned yoe = unsigned(y - era * 400);
    const unsigned doy = (153 * (m + (m > 2 ? -3 : 9)) + 2) / 5 + d - 1;
    const unsigned doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
    return era * 146097 + int64_t(doe) - 719468;
}

// Inverse of DaysFromCivil over the same March-based years: 19782 gives era 5, yoe 23, doy 365 and
// mp 11, hence 2024-02-29. The last line moves January and February back into the next calendar
// year.
void CivilFromDays(int64_t z, int& y, int& m, int& d) {
    z += 719468;
    const int64_t era = (z >= 0 ? z : z - 146096) / 146097;
    const unsigned doe = unsigned(z - era * 146097);
    const unsigned yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
    const int64_t yy = int64_t(yoe) + era * 400;
    const unsigned doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
    const unsigned mp = (5 * doy + 2) / 153;
    d = int(doy - (153 * mp + 2) / 5 + 1);
    m = int(mp < 10 ? mp + 3 : mp - 9);
    y = int(yy + (m <= 2));
}

bool IsLeap(int y) { return (y % 4 == 0 && y % 100 != 0) || y % 400 == 0; }
// The month indexes the table, so it must already be 1 to 12.
int DaysInMonth(int y, int m) {
    static const int d[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    return m == 2 && IsLeap(y) ? 29 : d[m - 1];
}
}  // namespace

int64_t LocalDateTime::ToSeconds() const {
    return DaysFromCivil(year, unsigned(month), unsigned(day)) * 86400 + hour * 3600 + minute * 60 + second;
}

LocalDateTime LocalDateTime::FromSeconds(int64_t s) {
    // Rounds down for negative input too, keeping rem within 0 to 86399: -1 gives day -1 and rem
    // 86399, which is 1969-12-31 23:59:59.
    int64_t days = s >= 0 ? s / 86400 : -((-s + 86399) / 86400);
    int64_t rem = s - days * 86400;
    LocalDateTime t;
    CivilFromDays(days, t.year, t.month, t.day);
    t.hour = int(rem / 3600);
    t.minute = int(rem % 3600 / 60);
    t.second = int(rem % 60);
    return t;
}

std::string LocalDateTime::ToString() const {
    char buf[40];
    // %04d pads but never cuts, so a year above 9999 makes longer text that Parse refuses.
    std::snprintf(buf, sizeof buf, "%04d-%02d-%02d %02d:%02d:%02d", year, month, day, hour, minute, second);
    return buf;
}

bool LocalDateTime::Parse(const std::string& text, LocalDateTime& out) {
    // Exactly "YYYY-MM-DD HH:MM:SS": digits where digits go, nothing before or after.
    static const char kShape[] = "dddd-dd-dd dd:dd:dd";
    if (text.size() != sizeof(kShape) - 1) return false;
    for (size_t i = 0; i < text.size(); ++i) {
        bool digit = text[i] >= '0' && text[i] <= '9';
        if (kShape[i] == 'd' ? !digit : text[i] != kShape[i]) return false;
    }
    auto num = [&](size_t at, size_t n) {
        int v = 0;
        for (size_t i = at; i < at + n; ++i) v = v * 10 + (text[i] - '0');
        return v;
    };
    LocalDateTime t{num(0, 4), num(5, 2), num(8, 2), num(11, 2), num(14, 2), num(17, 2)};
    // The month test must come before DaysInMonth, which relies on it. 2023-02-29 fails here, and
    // `out` keeps its old value on any failure.
    if (t.month < 1 || t.month > 12 || t.day < 1 || t.day > DaysInMonth(t.year, t.month) || t.hour < 0 || t.hour > 23 ||
        t.minute < 0 || t.minute > 59 || t.second < 0 || t.second > 59)
        return false;
    out = t;
    return true;
}

// Looked up on every call, so a newly installed backend takes effect at once.
DeviceBackend& Device::backend() {
    DeviceBackend* installed = ServiceSlot<DeviceBackend>::Current();
    return installed ? *installed : g_desktop;
}

int Device::systemMemorySize() { return backend().SystemMemoryMB(); }
void Device::Vibrate() { backend().Vibrate(); }
int64_t Device::NowSeconds() { return backend().LocalNowSeconds(); }
LocalDateTime Device::Now() { return LocalDateTime::FromSeconds(NowSeconds()); }
int64_t Device::UtcOffsetSeconds(int64_t utcSeconds) { return backend().UtcOffsetSeconds(utcSeconds); }
int64_t Device::UtcToLocalSeconds(int64_t utcSeconds) { return utcSeconds + UtcOffsetSeconds(utcSeconds); }
int64_t Device::LocalToUtcSeconds(int64_t localSeconds) {
    // The offset belongs to the UTC instant, which is what is being found: guess with the
    // offset at the local reading taken as UTC, then correct once (enough across a DST change).
    int64_t utc = localSeconds - UtcOffsetSeconds(localSeconds);
    // Say the offset rises from 3600 to 7200 at UTC 100000. Local 103000 first guesses 95800 with
    // 7200; the offset there is 3600, so the result is 99400.
    return localSeconds - UtcOffsetSeconds(utc);
}

bool Device::IsOpenableURL(const std::string& url) {
    auto starts = [&](const char* p) { return url.rfind(p, 0) == 0; };
    if (!(starts("http://") || starts("https://") || starts("market://"))) return false;
    // Unsigned, so bytes from 0x80 up don't turn negative and fail the test below.
    for (unsigned char c : url)
        if (c < 0x21 || c == 0x7f) return false;  // no spaces or control characters
    return true;
}

// True means the address reached the backend, not that anything opened: OpenCheckedURL reports no
// result.
bool Device::OpenURL(const std::string& url) {
    if (!IsOpenableURL(url)) {
        LogError("refused to open address \"" + url + "\": only http, https and market addresses are opened");
        return false;
    }
    backend().OpenCheckedURL(url);
    return true;
}

void Device::Quit() { g_quit = true; }
bool Device::quitRequested() { return g_quit; }
void Device::ClearQuit() { g_quit = false; }

int Device::AddLowMemoryListener(std::function<void()> fn) {
    int id = g_nextListener++;
    g_lowMemory[id] = std::move(fn);
    return id;
}
void Device::RemoveLowMemoryListener(int id) { g_lowMemory.erase(id); }
void Device::NotifyLowMemory() {
    // Iterates a copy so listeners can add or remove entries while running. One removed during the
    // notice is still called this time; one added waits for the next.
    auto copy = g_lowMemory;
    for (auto& [id, fn] : copy)
        if (fn) fn();
}

int DesktopDevice::SystemMemoryMB() {
    std::ifstream f("/proc/meminfo");
    std::string key;
    long kb = 0;
    while (f >> key >> kb) {
        if (key == "MemTotal:") return int(kb / 1024);
        f.ignore(256, '\n');
    }
    // Reached when the file can't be read or lacks the key.
    return 4096;
}

int64_t DesktopDevice::LocalNowSeconds() {
    std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    LocalDateTime t{local.tm_year + 1900, local.tm_mon + 1, local.tm_mday, local.tm_hour, local.tm_min, local.tm_sec};
    return t.ToSeconds();
}

int64_t DesktopDevice::UtcOffsetSeconds(int64_t utcSeconds) {
    std::time_t t = std::time_t(utcSeconds);
    std::tm local{};
    if (!localtime_r(&t, &local)) return 0;
    // Seconds east of UTC, with daylight saving already included for that instant.
    return local.tm_gmtoff;
}

void DesktopDevice::OpenCheckedURL(const std::string& url) {
    // No shell: the address is one argument of the opener, whatever it contains.
    pid_t pid = 0;
    std::string prog = "xdg-open";
    char* argv[] = {prog.data(), const_cast<char*>(url.c_str()), nullptr};
    // Returns an error number directly instead of setting errno; the lookup goes through PATH.
    if (posix_spawnp(&pid, "xdg-open", nullptr, nullptr, argv, environ) != 0) {
        LogWarning("could not start the desktop opener for " + url);
        return;
    }
    // The opener may run for a moment or for as long as the browser it becomes; a thread waits
    // for it, so that whenever it ends it is reaped and no zombie process stays behind.
    try {
        // The pid is captured by value because the detached thread can outlive this call. waitpid
        // is retried only when a signal interrupts it.
        std::thread([pid] {
            int status = 0;
            while (waitpid(pid, &status, 0) < 0 && errno == EINTR) {
            }
        }).detach();
    } catch (const std::system_error&) {
        LogWarning("could not start a thread to wait for the desktop opener; it stays a zombie when it ends");
    }
}

}  // namespace tabby

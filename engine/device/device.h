// Device: the phone-like facilities the game asks of its platform — memory size, vibration,
// the local wall clock, opening an address, quitting and the low-memory notice. One facade
// over the backend installed in ServiceSlot<DeviceBackend> (the desktop one when none is);
// tests and the headless runner install a FakeDevice to set memory and move the clock.
#pragma once
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "engine/core/service_slot.h"

namespace tabby {

// A local date and time (no time zone: the player's wall clock as shown on the phone).
struct LocalDateTime {
    int year = 1970, month = 1, day = 1, hour = 0, minute = 0, second = 0;
    // Seconds since 1970-01-01 00:00:00 of this wall-clock reading (as if it were UTC).
    int64_t ToSeconds() const;
    static LocalDateTime FromSeconds(int64_t s);
    // "YYYY-MM-DD HH:MM:SS"; Parse returns false on anything else or an impossible date.
    std::string ToString() const;
    static bool Parse(const std::string& text, LocalDateTime& out);
    bool operator==(const LocalDateTime&) const = default;
};

class DeviceBackend {
public:
    virtual ~DeviceBackend() = default;
    virtual int SystemMemoryMB() = 0;
    virtual int64_t LocalNowSeconds() = 0;
    // Seconds the local wall clock is ahead of UTC at the UTC instant `utcSeconds` (since
    // 1970); 0 for a clock kept in UTC.
    virtual int64_t UtcOffsetSeconds(int64_t utcSeconds) { return 0; }
    virtual void Vibrate() = 0;
    // Opens an address that has already been checked to be http, https or market.
    virtual void OpenCheckedURL(const std::string& url) = 0;
};

class Device {
public:
    static int systemMemorySize();  // megabytes
    static void Vibrate();
    static LocalDateTime Now();
    static int64_t NowSeconds();
    // The local zone's offset from UTC at a UTC instant (seconds since 1970), and the local
    // reading <-> UTC instant conversions built on it.
    static int64_t UtcOffsetSeconds(int64_t utcSeconds);
    static int64_t LocalToUtcSeconds(int64_t localSeconds);
    static int64_t UtcToLocalSeconds(int64_t utcSeconds);
    // Opens http, https and market addresses; anything else is refused with an error line.
    // Returns whether the address was handed on.
    static bool OpenURL(const std::string& url);
    static bool IsOpenableURL(const std::string& url);
    static void Quit();
    static bool quitRequested();
    static void ClearQuit();
    // The low-memory notice: listeners run on the main thread when the platform warns.
    static int AddLowMemoryListener(std::function<void()> fn);
    static void RemoveLowMemoryListener(int id);
    static void NotifyLowMemory();

    // The installed backend, else the desktop one.
    static DeviceBackend& backend();
};

// The desktop backend: /proc/meminfo, the system clock in the local zone, the desktop opener
// started without a shell.
class DesktopDevice : public DeviceBackend {
public:
    int SystemMemoryMB() override;
    int64_t LocalNowSeconds() override;
    int64_t UtcOffsetSeconds(int64_t utcSeconds) override;
    void Vibrate() override {}
    void OpenCheckedURL(const std::string& url) override;
};

// A scripted device for tests and the headless runner: memory, clock and a record of calls.
class FakeDevice : public DeviceBackend {
public:
    int memoryMB = 4096;
    int64_t nowSeconds = LocalDateTime{2026, 1, 1, 12, 0, 0}.ToSeconds();
    int64_t utcOffsetSeconds = 0;  // the local zone: this many seconds ahead of UTC
    int vibrations = 0;
    std::vector<std::string> openedUrls;

    int SystemMemoryMB() override { return memoryMB; }
    int64_t LocalNowSeconds() override { return nowSeconds; }
    int64_t UtcOffsetSeconds(int64_t) override { return utcOffsetSeconds; }
    void Vibrate() override { ++vibrations; }
    void OpenCheckedURL(const std::string& url) override { openedUrls.push_back(url); }
    void Advance(int64_t seconds) { nowSeconds += seconds; }
    void Set(const LocalDateTime& t) { nowSeconds = t.ToSeconds(); }
};

// A FakeDevice installed for the lifetime of a test.
struct ScopedFakeDevice {
    FakeDevice fake;
    ServiceSlot<DeviceBackend>::Scope installed{&fake};
};

}  // namespace tabby

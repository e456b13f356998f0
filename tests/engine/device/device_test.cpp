// Device facade: wall-clock readings and the address opener's allow list, on a fake device;
// the desktop opener's processes are reaped.
#include "engine/device/device.h"

#include <gtest/gtest.h>
#include <stdlib.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <thread>
#include <vector>

#include "engine/core/log.h"

namespace tabby {
namespace {

// Each date makes two trips, through seconds and through text, and must come back equal. The list
// picks the edges: the last second before 1970, leap days, year ends, the day after a February
// without a 29th in 2100, and 2038-01-19 03:14:08, one second more than a signed 32-bit count can
// hold.
TEST(LocalDateTime, RoundTripsThroughSecondsAndText) {
    const LocalDateTime cases[] = {
        {1970, 1, 1, 0, 0, 0},      {2026, 1, 1, 12, 0, 0},     {2024, 2, 29, 23, 59, 59},
        {2000, 2, 29, 6, 30, 0},    {1999, 12, 31, 23, 59, 59}, {2100, 3, 1, 0, 0, 1},
        {1969, 12, 31, 23, 59, 59}, {2038, 1, 19, 3, 14, 8},    {9999, 12, 31, 23, 59, 59},
    };
    for (const auto& t : cases) {
        SCOPED_TRACE(t.ToString());
        EXPECT_EQ(LocalDateTime::FromSeconds(t.ToSeconds()), t);
        LocalDateTime parsed;
        ASSERT_TRUE(LocalDateTime::Parse(t.ToString(), parsed));
        EXPECT_EQ(parsed, t);
    }
    // A round trip would also pass if both directions shared the same error, so fixed values pin
    // the scale: day two of 1970 is 86400, and the second before the epoch is -1.
    EXPECT_EQ((LocalDateTime{1970, 1, 2, 0, 0, 0}.ToSeconds()), 86400);
    EXPECT_EQ((LocalDateTime{1969, 12, 31, 23, 59, 59}.ToSeconds()), -1);
    // 2024 is a leap year, so 29 February lies between these two dates and the distance is two
    // days, not one.
    EXPECT_EQ((LocalDateTime{2024, 3, 1, 0, 0, 0}.ToSeconds() - LocalDateTime{2024, 2, 28, 0, 0, 0}.ToSeconds()),
              2 * 86400);
    EXPECT_EQ((LocalDateTime{2026, 7, 4, 9, 5, 3}.ToString()), "2026-07-04 09:05:03");
}

TEST(LocalDateTime, ParseRejectsBadDates) {
    const char* bad[] = {
        "",
        "garbage",
        "2026-01-01",
        "2026-02-29 00:00:00",  // not a leap year
        "1900-02-29 00:00:00",  // nor is 1900
        "2026-04-31 00:00:00",
        "2026-13-01 00:00:00",
        "2026-00-10 00:00:00",
        "2026-01-00 00:00:00",
        "2026-01-01 24:00:00",
        "2026-01-01 12:60:00",
        "2026-01-01 12:00:60",
        "2026-01-01 12:00:00x",
        "2026-01-01 12:00:00 ",
        "2026/01/01 12:00:00",
        "2026-01-01T12:00:00",
        "2026-1-1 1:2:3",        // every field has all its digits
        " 2026-01-01 12:00:00",  // nothing before
        "2026-+1-01 12:00:00",   // no signs
        "2026-01-01 12:-1:00",
    };
    for (const char* text : bad) {
        SCOPED_TRACE(text);
        // Starting from known values exposes a parser that fills fields before it finds the fault:
        // "2026-01-01 12:60:00" would leave 2026 where the year 1 stood.
        LocalDateTime out{1, 2, 3, 4, 5, 6};
        EXPECT_FALSE(LocalDateTime::Parse(text, out));
        EXPECT_EQ(out, (LocalDateTime{1, 2, 3, 4, 5, 6}));  // untouched on failure
    }
}

TEST(Device, TheFakeDeviceSetsMemoryAndMovesTheClock) {
    ScopedFakeDevice dev;
    dev.fake.memoryMB = 1024;
    EXPECT_EQ(Device::systemMemorySize(), 1024);
    dev.fake.Set({2026, 3, 14, 23, 59, 30});
    // 30 of the 45 seconds reach midnight and the other 15 run into the next day, so the date must
    // carry as well as the time.
    dev.fake.Advance(45);
    EXPECT_EQ(Device::Now(), (LocalDateTime{2026, 3, 15, 0, 0, 15}));
    Device::Vibrate();
    EXPECT_EQ(dev.fake.vibrations, 1);
}

TEST(Device, OpenURLOnlyOpensHttpHttpsAndMarketAddresses) {
    ScopedFakeDevice dev;
    SetLogToStderr(false);  // the refusals are expected
    struct Case {
        const char* url;
        bool opens;
    };
    // The later rows check that the whole text is judged, not just the scheme: a space or line
    // break inside an https address refuses it, and so does a character in front of it.
    const Case cases[] = {
        {"https://example.com/cats?page=2", true},
        {"http://example.com", true},
        {"market://details?id=com.example.tabby", true},
        {"file:///etc/passwd", false},
        {"javascript:alert(1)", false},
        {"ftp://example.com/file", false},
        {"mailto:someone@example.com", false},
        {"--help", false},
        {"", false},
        {"https://example.com/a b", false},
        {"https://example.com/\n--new-window", false},
        {" https://example.com", false},
        {"xhttps://example.com", false},
    };
    std::vector<std::string> expected;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.url);
        // A fresh capture for each address, so a refusal logged for an earlier one cannot satisfy
        // this check.
        LogCapture log;
        EXPECT_EQ(Device::OpenURL(c.url), c.opens);
        EXPECT_EQ(log.contains(LogLevel::Error, "refused to open"), !c.opens);
        if (c.opens) expected.push_back(c.url);
    }
    // Comparing the whole list shows that refused addresses never reached the device and that the
    // others arrived unchanged and in order.
    EXPECT_EQ(dev.fake.openedUrls, expected);
    SetLogToStderr(true);
}

// The process ids of this process's children, running or ended but not yet reaped (zombies).
std::vector<int> ChildProcesses() {
    std::vector<int> out;
    for (const auto& e : std::filesystem::directory_iterator("/proc")) {
        std::ifstream stat(e.path() / "stat");
        std::string line;
        // A process may end between the listing and this read, and many entries of /proc are not
        // processes; neither yields a line.
        if (!std::getline(stat, line)) continue;
        size_t close = line.rfind(')');  // the command name may hold spaces and parentheses
        if (close == std::string::npos) continue;
        // After the name come the state and the parent's id: "42 (my (odd) app) S 7" gives S and
        // 7.
        std::istringstream rest(line.substr(close + 1));
        char state = 0;
        int ppid = 0;
        // The parent is compared before the name is turned into a number. /proc/self has a stat
        // file too, but its parent is not this process, so stoi never gets the word "self".
        if (rest >> state >> ppid && ppid == getpid()) out.push_back(std::stoi(e.path().filename().string()));
    }
    return out;
}

// The desktop opener (here a stand-in that ends at once) is reaped when it ends: no zombie.
TEST(Device, TheDesktopOpenerIsReapedWhenItEnds) {
    std::string pattern = (std::filesystem::temp_directory_path() / "tabby-opener-XXXXXX").string();
    // mkdtemp replaces the X's in place, so from here on pattern holds the real directory name.
    ASSERT_NE(mkdtemp(pattern.data()), nullptr);
    const std::string opener = pattern + "/xdg-open";
    // The unnamed stream closes the file at the end of this statement. A script still open for
    // writing could not be run.
    std::ofstream(opener) << "#!/bin/sh\nexit 0\n";
    std::filesystem::permissions(opener, std::filesystem::perms(0755));
    const char* oldPath = getenv("PATH");
    // Copied because the setenv below may invalidate the pointer from getenv.
    const std::string savedPath = oldPath ? oldPath : "";
    setenv("PATH", (pattern + ":" + savedPath).c_str(), 1);

    // Children are not told apart later, so one that existed already would be mistaken for an
    // opener.
    ASSERT_TRUE(ChildProcesses().empty());
    DesktopDevice desktop;
    for (int i = 0; i < 3; ++i) desktop.OpenCheckedURL("https://example.com/" + std::to_string(i));
    std::vector<int> left = ChildProcesses();
    // The openers end in their own time, so this polls for up to 100 x 50 ms, about five seconds,
    // and stops as soon as none is left.
    for (int tries = 0; tries < 100 && !left.empty(); ++tries) {
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
        left = ChildProcesses();
    }
    EXPECT_TRUE(left.empty()) << left.size() << " opener processes left behind";

    setenv("PATH", savedPath.c_str(), 1);
    std::filesystem::remove_all(pattern);
}

TEST(Device, LowMemoryListenersHearTheNotice) {
    int heard = 0;
    int id = Device::AddLowMemoryListener([&] { ++heard; });
    Device::NotifyLowMemory();
    Device::RemoveLowMemoryListener(id);
    Device::NotifyLowMemory();
    EXPECT_EQ(heard, 1);
}

TEST(Device, QuitIsRequestedAndCleared) {
    // The request is static state that an earlier test may have left set; the last ClearQuit keeps
    // it from reaching later tests.
    Device::ClearQuit();
    EXPECT_FALSE(Device::quitRequested());
    Device::Quit();
    EXPECT_TRUE(Device::quitRequested());
    Device::ClearQuit();
    EXPECT_FALSE(Device::quitRequested());
}

}  // namespace
}  // namespace tabby

// Analytics: the naming rule, the local JSON-lines log and the in-memory recorder.
#include <gtest/gtest.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "engine/core/log.h"
#include "engine/services/local_analytics_log.h"
#include "engine/services/recording_analytics.h"

namespace tabby {
namespace {

namespace fs = std::filesystem;
using nlohmann::json;

// Checks which names the analytics rule accepts, what LocalAnalyticsLog puts on disk and in the
// engine log, and what RecordingAnalytics keeps in memory. The log tests share a fixture that
// gives each test its own scratch folder, and they pass FixedTime as the clock so the written time
// can be compared exactly. They send events through a log, read the file back with Lines and parse
// the lines as JSON. Tests that count warnings or errors keep a LogCapture alive while the events
// are sent.
class AnalyticsLogTest : public ::testing::Test {
protected:
    AnalyticsLogTest() {
        // The process id keeps test runs going on side by side apart, and the test name keeps
        // tests within one process apart.
        dir = fs::temp_directory_path() / ("tabby-analytics-" + std::to_string(::getpid()) + "-" +
                                           ::testing::UnitTest::GetInstance()->current_test_info()->name());
        // The log appends, so a file left by an earlier process with the same id would add old
        // lines to the counts.
        fs::remove_all(dir);
        fs::create_directories(dir);
        // Several tests provoke warnings and errors on purpose; the destructor turns the output
        // back on for whatever runs next.
        SetLogToStderr(false);
    }
    ~AnalyticsLogTest() override {
        SetLogToStderr(true);
        fs::remove_all(dir);
    }
    // Returns the lines without their line ends. A missing file gives an empty list, because the
    // stream fails to open and getline stops at once, so callers assert the size before they
    // index.
    std::vector<std::string> Lines(const fs::path& p) {
        std::ifstream in(p);
        std::vector<std::string> lines;
        for (std::string l; std::getline(in, l);) lines.push_back(l);
        return lines;
    }
    // A leap day, two seconds before midnight and with a fraction: a wrong leap rule, rounding up
    // or dropped milliseconds would each change the written text.
    static std::chrono::system_clock::time_point FixedTime() {
        // 2024-02-29T23:59:58.250Z
        return std::chrono::system_clock::time_point(std::chrono::milliseconds(1709251198250));
    }

    fs::path dir;
};

TEST(AnalyticsNames, UsualServiceRule) {
    struct Case {
        std::string name;
        bool valid;
    };
    // The two runs of x mark the length limit: 40 characters pass and 41 do not. An underscore may
    // end a name but not begin it.
    const Case cases[] = {
        {"Level_Started_1", true},
        {"MiniGame_1_Clicked0", true},
        {"a", true},
        {std::string(40, 'x'), true},
        {std::string(41, 'x'), false},
        {"", false},
        {"Level Started", false},  // a blank inside
        {" Level", false},         // a leading blank
        {"Level_", true},
        {"1_level", false},  // starts with a digit
        {"_level", false},   // starts with an underscore
        {"level-started", false},
        {"niveau_\xc3\xa9t\xc3\xa9", false},  // non-ASCII letters
        {"tab\tname", false},
    };
    // The quotes around the name keep blanks and the empty name visible in a failure message.
    for (const Case& c : cases) EXPECT_EQ(IsValidAnalyticsName(c.name), c.valid) << '"' << c.name << '"';
}

TEST_F(AnalyticsLogTest, OneFlushedJsonLinePerEventWithNameParamsAndTime) {
    const fs::path file = dir / "analytics.jsonl";
    LocalAnalyticsLog log(file, &FixedTime);
    log.LogEvent("Level_Started_3");
    log.LogEvent("earn_virtual_currency", "coins", std::int64_t{500});
    log.LogEvent("item_updrade", "hat", "red \"cap\"");

    // Read while the log is still open: every line is already on disk.
    auto lines = Lines(file);
    ASSERT_EQ(lines.size(), 3u);
    json a = json::parse(lines[0]);
    EXPECT_EQ(a["name"], "Level_Started_3");
    // An event without parameters still carries an empty object, so a reader of the log can count
    // on the key.
    EXPECT_EQ(a["params"], json::object());
    EXPECT_EQ(a["time"], "2024-02-29T23:59:58.250Z");
    json b = json::parse(lines[1]);
    EXPECT_EQ(b["params"]["coins"], 500);
    // The comparison above would also hold for 500.0, so the number's type is checked on its own.
    EXPECT_TRUE(b["params"]["coins"].is_number_integer());
    json c = json::parse(lines[2]);
    // The quotes inside the value have to be escaped on disk, or the parse above would fail.
    EXPECT_EQ(c["params"]["hat"], "red \"cap\"");
}

TEST_F(AnalyticsLogTest, AppendsToAnExistingFile) {
    // Each block below builds a temporary log that is gone when its statement ends, so the second
    // one opens a file that already holds a line. Truncating on open would leave one line instead
    // of two.
    const fs::path file = dir / "analytics.jsonl";
    { LocalAnalyticsLog(file, &FixedTime).LogEvent("first"); }
    { LocalAnalyticsLog(file, &FixedTime).LogEvent("second"); }
    auto lines = Lines(file);
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_EQ(json::parse(lines[1])["name"], "second");
}

TEST_F(AnalyticsLogTest, BrokenNamesAreWarnedAboutAndWrittenUnchanged) {
    const fs::path file = dir / "analytics.jsonl";
    LocalAnalyticsLog log(file, &FixedTime);
    struct Case {
        std::string name;
        std::string param;  // empty: no parameter
        // Expected naming warnings for the event name and the parameter name together.
        int warnings;
    };
    const Case cases[] = {
        {"Level_Completed_modeone_4", "", 0},
        {"", "", 1},
        {"Level Started 5", "", 1},
        {std::string(41, 'L'), "", 1},
        {"9lives", "", 1},
        {"spend_virtual_currency", "coin pack", 1},  // the parameter name is checked too
        {"bad name", "bad param", 2},
    };
    for (const Case& c : cases) {
        // A new capture for each case, so the count starts from zero.
        LogCapture capture;
        if (c.param.empty())
            log.LogEvent(c.name);
        else
            log.LogEvent(c.name, c.param, std::int64_t{1});
        int warnings = 0;
        // Filtering on level and text keeps unrelated log lines out of the count.
        for (const auto& line : capture.lines())
            if (line.level == LogLevel::Warning && line.text.find("naming rules") != std::string::npos) ++warnings;
        EXPECT_EQ(warnings, c.warnings) << '"' << c.name << '"';
    }
    auto lines = Lines(file);
    // Line i belongs to case i, which holds only if a warned event is written as well and none is
    // dropped.
    ASSERT_EQ(lines.size(), std::size(cases));
    for (std::size_t i = 0; i < lines.size(); ++i) {
        json j = json::parse(lines[i]);
        EXPECT_EQ(j["name"], cases[i].name) << "written unchanged";
        if (!cases[i].param.empty()) {
            EXPECT_TRUE(j["params"].contains(cases[i].param));
        }
    }
}

TEST_F(AnalyticsLogTest, TextThatIsNotUtf8StillGivesAValidLine) {
    const fs::path file = dir / "analytics.jsonl";
    LocalAnalyticsLog log(file, &FixedTime);
    // The literal is split because a hex escape takes in as many hex digits as follow, and the b
    // of "bytes" is one. The expected text below is split for the same reason.
    log.LogEvent(
        "bad\xff"
        "bytes",
        "p\xfe", "v\xc3");
    auto lines = Lines(file);
    ASSERT_EQ(lines.size(), 1u);
    json j = json::parse(lines[0]);
    EXPECT_EQ(j["name"],
              "bad\xef\xbf\xbd"
              "bytes");  // U+FFFD in place of the bad byte
}

TEST_F(AnalyticsLogTest, UnwritableFileIsOneErrorLineAndPlayGoesOn) {
    const fs::path file = dir / "missing-folder" / "analytics.jsonl";
    LogCapture capture;
    // The capture is created first, so a message from the constructor would be counted too.
    LocalAnalyticsLog log(file, &FixedTime);
    for (int i = 0; i < 5; ++i) log.LogEvent("Level_Started_" + std::to_string(i));
    // Five events fail, yet the error is logged once and not per event.
    EXPECT_EQ(capture.count("Analytics log"), 1);
    EXPECT_TRUE(capture.contains(LogLevel::Error, file.string()));

    // The folder appears later: later events are saved again.
    fs::create_directories(file.parent_path());
    log.LogEvent("Level_Started_9");
    auto lines = Lines(file);
    // One line, not six: the five events that failed earlier are lost, not kept back and written
    // later.
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_EQ(json::parse(lines[0])["name"], "Level_Started_9");
    EXPECT_EQ(capture.count("Analytics log"), 1);
}

TEST_F(AnalyticsLogTest, FullDiskIsOneErrorLine) {
    // On Linux this device can be opened but refuses data with "no space left", so the failure
    // comes from writing and not from opening as in the test before.
    if (!fs::exists("/dev/full")) GTEST_SKIP() << "no /dev/full";
    LogCapture capture;
    LocalAnalyticsLog log("/dev/full", &FixedTime);
    log.LogEvent("a");
    log.LogEvent("b");
    EXPECT_EQ(capture.count("Analytics log /dev/full: cannot write"), 1);
}

TEST(RecordingAnalytics, KeepsEveryEventInOrder) {
    RecordingAnalytics rec;
    // Events go in through the interface, while the queries below are made on the recorder itself.
    AnalyticsService& service = rec;
    service.LogEvent("MiniGame_1_Complete");
    service.LogEvent("spend_virtual_currency", "coins", std::int64_t{-20});
    service.LogEvent("MiniGame_1_Complete");
    service.LogEvent("bad name");  // recorded as given
    // The repeated event appears twice and in its place, so the recorder neither merges nor sorts.
    EXPECT_EQ(rec.Names(), (std::vector<std::string>{"MiniGame_1_Complete", "spend_virtual_currency",
                                                     "MiniGame_1_Complete", "bad name"}));
    EXPECT_EQ(rec.Count("MiniGame_1_Complete"), 2u);
    EXPECT_TRUE(rec.Contains("bad name"));
    EXPECT_FALSE(rec.Contains("MiniGame_2_Complete"));
    auto events = rec.Events();
    ASSERT_EQ(events[1].params.size(), 1u);
    EXPECT_EQ(events[1].params[0].name, "coins");
    // std::get throws if the variant holds another type, so this checks the stored type as well as
    // the sign and value.
    EXPECT_EQ(std::get<std::int64_t>(events[1].params[0].value), -20);
    rec.Clear();
    EXPECT_EQ(rec.Size(), 0u);
}

}  // namespace
}  // namespace tabby

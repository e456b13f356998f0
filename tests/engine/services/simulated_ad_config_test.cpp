// The simulated service's configuration: file form, precedence, and bad files.
#include "engine/services/simulated_ad_config.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "engine/core/log.h"
#include "engine/services/simulated_ad_service.h"

namespace tabby {
namespace {

namespace fs = std::filesystem;

// A scratch folder removed after the test.
class TempDir {
public:
    // Checks how the simulated ad configuration is read from text, loaded from a file and taken
    // over by the service. ParseSimulatedAdConfig gives a config or an error text,
    // LoadSimulatedAdConfig adds the file handling and the log line, and OutcomeFor then picks the
    // result for a format and unit id. Input that is missing or bad has to end in the defaults,
    // never in older or half-read values. Tests that need files use a scratch folder named after
    // the process and the running test, emptied before use in case an earlier run left it behind.
    TempDir() {
        path_ = fs::temp_directory_path() / ("tabby-ads-" + std::to_string(::getpid()) + "-" +
                                             ::testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::remove_all(path_);
        fs::create_directories(path_);
    }
    // Runs as well when a failed ASSERT leaves the test early, so the folder does not stay behind.
    ~TempDir() { fs::remove_all(path_); }
    fs::path Write(const std::string& name, const std::string& text) const {
        // The stream is a temporary and closes at the end of the statement, so the text is on disk
        // before the path is returned. Binary mode keeps the bytes as given.
        std::ofstream(path_ / name, std::ios::binary) << text;
        return path_ / name;
    }
    const fs::path& Path() const { return path_; }

private:
    fs::path path_;
};

TEST(SimulatedAdConfig, DefaultsFillEverythingAfterHalfASecond) {
    SimulatedAdConfig c;
    // Relies on the formats being numbered from 0 without gaps up to kAdFormatCount.
    for (int f = 0; f < kAdFormatCount; ++f) {
        AdOutcome o = c.OutcomeFor(static_cast<AdFormat>(f), "any-unit");
        EXPECT_TRUE(o.fill);
        EXPECT_DOUBLE_EQ(o.latencySeconds, 0.5);
    }
    EXPECT_LT(c.autoCloseSeconds, 0) << "full-screen ads stay until closed by default";
}

TEST(SimulatedAdConfig, FullFileIsReadAndUnitEntriesWinOverFormatEntries) {
    const char* text = R"({
        "initialize_seconds": 0.25,
        "reward_seconds": 3,
        "auto_close_seconds": 12,
        "reward": {"type": "coins", "amount": 10},
        "paid": {"currency": "EUR", "value_micros": 2500},
        "formats": {"rewarded": {"fill": false, "latency": 1.5, "message": "Nothing to show"},
                    "banner": {"latency": 0}},
        "units": {"rw-2": {"fill": true, "latency": 0.75}}
    })";
    std::string error;
    auto c = ParseSimulatedAdConfig(text, error);
    // Stops the test before an empty result is dereferenced, and prints the parser's reason.
    ASSERT_TRUE(c) << error;
    EXPECT_DOUBLE_EQ(c->initializeSeconds, 0.25);
    EXPECT_DOUBLE_EQ(c->rewardSeconds, 3);
    EXPECT_DOUBLE_EQ(c->autoCloseSeconds, 12);
    EXPECT_EQ(c->reward.type, "coins");
    EXPECT_DOUBLE_EQ(c->reward.amount, 10);
    EXPECT_EQ(c->paid.currencyCode, "EUR");
    EXPECT_EQ(c->paid.valueMicros, 2500);

    // This unit has no entry of its own, so the "rewarded" entry decides: no fill after 1.5
    // seconds.
    AdOutcome byFormat = c->OutcomeFor(AdFormat::Rewarded, "rw-1");
    EXPECT_FALSE(byFormat.fill);
    EXPECT_DOUBLE_EQ(byFormat.latencySeconds, 1.5);
    EXPECT_EQ(byFormat.message, "Nothing to show");
    // The same format, but the unit has its own entry, which turns the failure into a fill after
    // 0.75 seconds.
    AdOutcome byUnit = c->OutcomeFor(AdFormat::Rewarded, "rw-2");
    EXPECT_TRUE(byUnit.fill);
    EXPECT_DOUBLE_EQ(byUnit.latencySeconds, 0.75);
    // An explicit zero is kept and not taken for "not given", which would bring back the default
    // of 0.5.
    EXPECT_DOUBLE_EQ(c->OutcomeFor(AdFormat::Banner, "b").latencySeconds, 0);
    EXPECT_TRUE(c->OutcomeFor(AdFormat::Interstitial, "i").fill) << "unlisted format: default";
}

// The content pack's file is edited by hand and carries comments.
TEST(SimulatedAdConfig, CommentsAreAllowed) {
    // Standard JSON knows neither kind of comment. One stands before the object and one inside it,
    // so both places are covered.
    const char* text = R"(// which ads fill
    {
        /* the preferred rewarded unit fails */
        "units": {"rw-1": {"fill": false}}
    })";
    std::string error;
    auto c = ParseSimulatedAdConfig(text, error);
    ASSERT_TRUE(c) << error;
    EXPECT_FALSE(c->OutcomeFor(AdFormat::Rewarded, "rw-1").fill);
}

TEST(SimulatedAdConfig, MalformedTextIsRejectedWithWhatAndWhere) {
    struct Case {
        const char* text;
        // A piece of text the error has to contain, such as the path of the bad key; the full
        // wording is left open.
        const char* mentions;
    };
    // Covers broken syntax, a wrong top-level type, wrong value types, negative numbers and
    // unknown keys. A misspelt key such as "latncy" is an error, so a typing slip in the file does
    // not go unnoticed. 18446744073709551615 is above the largest signed 64-bit number,
    // 9223372036854775807, and is refused just as the fraction 1.5 is.
    const Case cases[] = {
        {"", "parse"},
        {"{\"formats\": {", "parse"},
        {"[1, 2]", "expected an object"},
        {R"({"reward_seconds": "five"})", "reward_seconds"},
        {R"({"reward_seconds": -1})", "must not be negative"},
        {R"({"formats": {"video": {"fill": true}}})", "unknown ad format \"video\""},
        {R"({"formats": {"banner": {"fill": "yes"}}})", "formats.banner.fill"},
        {R"({"units": {"u1": {"latency": -0.5}}})", "units.\"u1\".latency"},
        {R"({"units": {"u1": {"latncy": 1}}})", "unknown key \"latncy\""},
        {R"({"paid": {"value_micros": 1.5}})", "paid.value_micros"},
        {R"({"paid": {"value_micros": 18446744073709551615}})", "paid.value_micros"},
        {R"({"rewards": {}})", "unknown key \"rewards\""},
        {R"({"caps": {"video": {"seconds": 9}}})", "unknown ad format \"video\""},
        {R"({"caps": {"interstitial": {"seconds": -9}}})", "caps.interstitial.seconds"},
        {R"({"caps": {"app_open": {"per_run": 1.5}}})", "caps.app_open.per_run"},
        {R"({"caps": {"interstitial": {"after_event": 3}}})", "caps.interstitial.after_event"},
    };
    for (const Case& c : cases) {
        // A new string for each case, so text from the case before cannot satisfy the search.
        std::string error;
        EXPECT_FALSE(ParseSimulatedAdConfig(c.text, error)) << c.text;
        EXPECT_NE(error.find(c.mentions), std::string::npos) << "for " << c.text << " got: " << error;
    }
}

TEST(SimulatedAdConfig, MissingFileGivesDefaultsSilently) {
    TempDir dir;
    LogCapture capture;
    SimulatedAdConfig c;
    // A value unlike the default, so the check below can tell a config that was reset from one
    // left untouched.
    c.rewardSeconds = 99;
    EXPECT_EQ(LoadSimulatedAdConfig(dir.Path() / "absent.json", c), AdConfigLoad::Missing);
    EXPECT_DOUBLE_EQ(c.rewardSeconds, SimulatedAdConfig{}.rewardSeconds);
    // A missing file is a normal state and leaves no log line, unlike the bad files in the next
    // test.
    EXPECT_TRUE(capture.lines().empty());
}

TEST(SimulatedAdConfig, MalformedOrUnreadableFileIsOneErrorLineAndDefaults) {
    TempDir dir;
    SetLogToStderr(false);
    // The text breaks off after a good "reward_seconds", so a config applied halfway would show 2
    // instead of the default.
    const fs::path bad = dir.Write("ads.json", R"({"reward_seconds": 2, "formats": )");
    // A folder under a file's name exists but cannot be read as text, so it counts as Invalid and
    // not as Missing.
    const fs::path folder = dir.Path() / "folder.json";
    fs::create_directories(folder);
    for (const fs::path& p : {bad, folder}) {
        LogCapture capture;
        SimulatedAdConfig c;
        c.rewardSeconds = 99;
        EXPECT_EQ(LoadSimulatedAdConfig(p, c), AdConfigLoad::Invalid) << p;
        EXPECT_DOUBLE_EQ(c.rewardSeconds, SimulatedAdConfig{}.rewardSeconds) << p;
        // Has to hold before the first line is looked at below; it also limits each bad file to
        // one message.
        ASSERT_EQ(capture.lines().size(), 1u) << p;
        EXPECT_EQ(capture.lines()[0].level, LogLevel::Error);
        EXPECT_NE(capture.lines()[0].text.find(p.string()), std::string::npos);
        EXPECT_NE(capture.lines()[0].text.find("using defaults"), std::string::npos);
    }
    SetLogToStderr(true);
}

TEST(SimulatedAdConfig, ServiceLoadsItsConfigFile) {
    TempDir dir;
    SimulatedAdService ads;
    EXPECT_EQ(ads.LoadConfigFile(dir.Write("ads.json", R"({"units": {"x": {"fill": false}}})")), AdConfigLoad::Loaded);
    // The unit entry names no format, so it applies when the id is asked for as an interstitial.
    EXPECT_FALSE(ads.Config().OutcomeFor(AdFormat::Interstitial, "x").fill);

    SetLogToStderr(false);
    EXPECT_EQ(ads.LoadConfigFile(dir.Write("bad.json", "{oops")), AdConfigLoad::Invalid);
    SetLogToStderr(true);
    EXPECT_TRUE(ads.Config().OutcomeFor(AdFormat::Interstitial, "x").fill)
        << "a bad file replaces the earlier config with the defaults";
}

}  // namespace
}  // namespace tabby

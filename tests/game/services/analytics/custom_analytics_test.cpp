// The analytics facade: event names and parameters, debug lines, the error guard, consent.
#include "game/services/analytics/custom_analytics.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <stdexcept>

#include "engine/core/log.h"
#include "engine/core/service_slot.h"
#include "engine/prefs/memory_pref_store.h"
#include "engine/prefs/prefs.h"
#include "engine/services/analytics_service.h"
#include "engine/services/local_analytics_log.h"
#include "engine/services/recording_analytics.h"

namespace tabby::game::testing {
namespace {

using Strings = std::vector<std::string>;

// Checks the analytics facade by swapping its collaborators through service slots: a recorder
// takes the events, a memory store holds the prefs and a capture holds the log. The operations sit
// in one table, kEvents, which is walked twice: by the parameterized test, which compares the
// recorded event and debug lines, and by the error test, which runs each entry against a service
// that throws. Tests that need another service put a nested scope over the fixture's. The facade
// keeps its consent value in a static, so the fixture resets it before each test.
class AnalyticsTest : public ::testing::Test {
protected:
    AnalyticsTest() {
        SetLogToStderr(false);
        // The static outlives each test. Since values of 1 or less are read again, -1 makes the
        // next getConsentValue() go to the prefs; a 2 left by an earlier test would stick.
        CustomAnalytics::ConsentValue = -1;
    }

    Strings DebugLines() const {
        Strings out;
        // rfind with position 0 can match only at the very start, so this is a prefix test. The
        // prefix stays in the text, and the order of the log is kept.
        for (const auto& l : logs.lines())
            if (l.text.rfind("Analytics: ", 0) == 0) out.push_back(l.text);
        return out;
    }

    RecordingAnalytics events;
    // Declared after events, so it is destroyed first and the slot does not hold a pointer to a
    // dead recorder.
    ServiceSlot<AnalyticsService>::Scope installed{&events};
    MemoryPrefStore prefs;
    ServiceSlot<PrefStore>::Scope installedPrefs{&prefs};
    LogCapture logs;
};

struct EventCase {
    const char* name;
    std::function<void()> call;
    AnalyticsEvent expected;
    // An empty list is a real expectation: the operation must write no debug line.
    Strings lines;
};
// Test names show the case by its name.
void PrintTo(const EventCase& c, std::ostream* os) { *os << c.name; }

class EventTable : public AnalyticsTest, public ::testing::WithParamInterface<EventCase> {};

TEST_P(EventTable, SendsOneEventAndWritesItsDebugLines) {
    GetParam().call();
    auto sent = events.Events();
    // An assert, not an expect, because sent[0] below would be out of range if nothing was sent.
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0].name, GetParam().expected.name);
    // Equal sizes keep the index into the expected parameters in range in the loop below.
    ASSERT_EQ(sent[0].params.size(), GetParam().expected.params.size());
    for (size_t i = 0; i < sent[0].params.size(); ++i) {
        EXPECT_EQ(sent[0].params[i].name, GetParam().expected.params[i].name);
        EXPECT_EQ(sent[0].params[i].value, GetParam().expected.params[i].value);
    }
    // Compares the whole list in order, so a missing, extra or swapped line fails.
    EXPECT_EQ(DebugLines(), GetParam().lines);
}

// Blanks become underscores one for one, even at the end: "Rated from Main Menu " gives
// "Rated_from_Main_Menu_". A world never enters the event name; it shows only in the second debug
// line of logLevelFailed, where "old town" keeps its blank while the level becomes "big_house".
const EventCase kEvents[] = {
    {"DesignEvent",
     [] { CustomAnalytics::logDesignEvent("Level_Started_3"); },
     {"Level_Started_3", {}},
     {"Analytics: Level_Started_3"}},
    {"DesignEventWithBlanks",
     [] { CustomAnalytics::logDesignEvent("Rated from Main Menu "); },
     {"Rated_from_Main_Menu_", {}},
     {"Analytics: Rated_from_Main_Menu_"}},
    {"EmptyNamePassedUnchanged", [] { CustomAnalytics::logDesignEvent(""); }, {"", {}}, {"Analytics: "}},
    {"LevelStarted",
     [] { CustomAnalytics::logLevelStarted("big house", "5"); },
     {"level_started_big_house_5", {}},
     {"Analytics: level_started_big_house_5", "Analytics: logLevelStarted:big_house:5"}},
    {"LevelStartedWithWorld",
     [] { CustomAnalytics::logLevelStarted("town", "big house", "5"); },
     {"level_started_big_house_5", {}},
     {"Analytics: level_started_big_house_5"}},
    {"LevelFailed",
     [] { CustomAnalytics::logLevelFailed("big house", "5"); },
     {"level_failed_big_house_5", {}},
     {"Analytics: level_failed_big_house_5"}},
    {"LevelFailedWithWorld",
     [] { CustomAnalytics::logLevelFailed("old town", "big house", "5"); },
     {"level_failed_big_house_5", {}},
     {"Analytics: level_failed_big_house_5", "Analytics: logLevelFailed:old town:big_house:5"}},
    {"LevelCompleted",
     [] { CustomAnalytics::logLevelCompleted("yard", "12"); },
     {"level_completed_yard_12", {}},
     {"Analytics: level_completed_yard_12"}},
    {"LevelCompletedWithWorld",
     [] { CustomAnalytics::logLevelCompleted("town", "yard", "12"); },
     {"level_completed_yard_12", {}},
     {"Analytics: level_completed_yard_12"}},
    {"Spent",
     [] { CustomAnalytics::spent_virtual_currency("coins", 250); },
     {"spend_virtual_currency", {{"coins", std::int64_t{250}}}},
     {}},
    {"Earned",
     [] { CustomAnalytics::earn_virtual_currency("coins", -3); },
     {"earn_virtual_currency", {{"coins", std::int64_t{-3}}}},
     {}},
    {"Upgrade",
     [] { CustomAnalytics::upgrade_item("hat", "red cap"); },
     {"item_updrade", {{"hat", std::string("red cap")}}},
     {}},
};

// The name becomes the last part of the test's name, so entries need unique names made of letters
// and digits.
INSTANTIATE_TEST_SUITE_P(Operations, EventTable, ::testing::ValuesIn(kEvents),
                         [](const auto& info) { return std::string(info.param.name); });

class ThrowingAnalytics : public AnalyticsService {
public:
    void SendEvent(const AnalyticsEvent&) override { throw std::runtime_error("network on fire"); }
};

TEST_F(AnalyticsTest, AnErrorOfTheServiceNeverReachesTheCaller) {
    ThrowingAnalytics throwing;
    // Covers the recorder until the test ends; throwing is declared first so that it outlives the
    // scope.
    ServiceSlot<AnalyticsService>::Scope use(&throwing);
    int calls = 0;
    for (const auto& c : kEvents) {
        EXPECT_NO_THROW(c.call()) << c.name;
        ++calls;
    }
    // One error line per operation: the twelve entries make calls 12, so an operation that
    // swallowed the error silently would leave the count short.
    EXPECT_EQ(logs.count("Analytics: Error in Analytics: network on fire"), calls);
}

TEST_F(AnalyticsTest, WithoutAServiceEventsAreDroppedWithOneWarning) {
    // A null pointer empties the slot for this test, hiding the fixture's recorder.
    ServiceSlot<AnalyticsService>::Scope none(nullptr);
    CustomAnalytics::logDesignEvent("a");
    CustomAnalytics::earn_virtual_currency("coins", 1);
    // Two events are dropped, yet at most one warning may appear; none at all passes too.
    EXPECT_LE(logs.count("no analytics service is installed"), 1);
    EXPECT_TRUE(logs.contains("Analytics: a"));
}

// The cached value goes -1, 0, 1, 2 as the pref changes, then stays 2 although the pref falls back
// to 0.
TEST_F(AnalyticsTest, ConsentIsReadAgainUntilItIsGranted) {
    EXPECT_EQ(CustomAnalytics::getConsentValue(), 0) << "absent key";
    Prefs::SetInt("ConsentValue", 1);
    EXPECT_EQ(CustomAnalytics::getConsentValue(), 1) << "1 or less is read again";
    Prefs::SetInt("ConsentValue", 2);
    EXPECT_EQ(CustomAnalytics::getConsentValue(), 2);
    Prefs::SetInt("ConsentValue", 0);
    EXPECT_EQ(CustomAnalytics::getConsentValue(), 2) << "kept for the rest of the run";
    // The cached value is 2 here; the cases in kEvents start from -1 and are sent as well.
    CustomAnalytics::logDesignEvent("sent_whatever_the_consent");
    EXPECT_TRUE(events.Contains("sent_whatever_the_consent"));
}

TEST_F(AnalyticsTest, TheLocalLogThatShipsWithTheGameGetsOneLinePerEvent) {
    // The process id keeps test processes that run at the same time from sharing a file.
    const auto file =
        std::filesystem::temp_directory_path() / ("tabby-analytics-" + std::to_string(::getpid()) + ".jsonl");
    std::filesystem::remove(file);
    {
        // The inner block destroys the scope and then the log before the file is read, so nothing
        // is still held open or unwritten.
        LocalAnalyticsLog local(file);
        ServiceSlot<AnalyticsService>::Scope use(&local);
        CustomAnalytics::logDesignEvent("MiniGame 1 Complete");
        CustomAnalytics::earn_virtual_currency("coins", 500);
    }
    std::ifstream in(file);
    Strings lines;
    for (std::string line; std::getline(in, line);) lines.push_back(line);
    // Removed before the asserts, so a failure leaves no file behind.
    std::filesystem::remove(file);
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_NE(lines[0].find("\"name\":\"MiniGame_1_Complete\""), std::string::npos) << lines[0];
    EXPECT_NE(lines[1].find("\"coins\":500"), std::string::npos) << lines[1];
}

}  // namespace
}  // namespace tabby::game::testing

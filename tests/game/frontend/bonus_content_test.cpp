// The checker's rules for the daily calendar: each day's button claims its own day, a claim
// card for every day, and no button claims a day the calendar lacks; each reported with its
// file and place. At run time such a claim is logged and ignored.
#include <gtest/gtest.h>

#include "engine/content/content_pack.h"
#include "engine/content/content_report.h"
#include "engine/core/log.h"
#include "engine/core/service_slot.h"
#include "engine/core/world.h"
#include "engine/prefs/memory_pref_store.h"
#include "engine/prefs/prefs.h"
#include "engine/ui/button.h"
#include "game/frontend/daily_bonus.h"

namespace tabby::game {
namespace {

const char* kBonusIndex = R"({"scenes": {"0": "menu.json"}})";

// A calendar of three days; `day2Arg` is the day the second button claims, `extra` another
// button's GiveBonus argument, `cards` the claim cards listed.
std::string Calendar(int day2Arg, int extra, const std::string& cards) {
    auto day = [](int n, int arg) {
        return R"({"name": "Day)" + std::to_string(n) + R"(", "components": [{"type": "Button", "fields": {"onClick": [
                {"target": "Bonus", "method": "DailyBonus.GiveBonus", "arg": )" +
               std::to_string(arg) + "}]}}]}";
    };
    return R"({"objects": [
      {"name": "Bonus", "components": [{"type": "DailyBonus", "fields": {
          "dailyBonusUIObject": "Bonus/Calendar", "Claim_Dialoge": "Bonus/Claim", "Claim_Cards": )" +
           cards + R"(,
          "dailyBonuses": [{"bonusType": 0, "integer": 50, "bonusButton": "Bonus/Calendar/Day1"},
                           {"bonusType": 1, "bonusButton": "Bonus/Calendar/Day2"},
                           {"bonusType": 0, "integer": 0, "bonusButton": "Bonus/Calendar/Day3"}]}}],
       "children": [
        {"name": "Calendar", "active": false, "children": [)" +
           day(1, 0) + "," + day(2, day2Arg) + "," + day(3, 2) + R"(,
          {"name": "Stray", "components": [{"type": "Button", "fields": {"onClick": [
              {"target": "Bonus", "method": "DailyBonus.GiveBonus", "arg": )" +
           std::to_string(extra) + R"(}]}}]}]},
        {"name": "Claim", "active": false, "children": [{"name": "C0"}, {"name": "C1"}, {"name": "C2"}]}
      ]}
    ]})";
}

class BonusContent : public ::testing::Test {
protected:
    MemoryPrefStore store;
    ServiceSlot<PrefStore>::Scope installedPrefs{&store};
    void SetUp() override { SetLogToStderr(false); }
    void TearDown() override { SetLogToStderr(true); }
    ContentReport Check(const std::string& scene) {
        ContentPack pack;
        ContentReport report;
        EXPECT_TRUE(pack.OpenInMemory({{"scenes.json", kBonusIndex}, {"menu.json", scene}}, report))
            << report.ToString();
        pack.Check(report);
        return report;
    }
};

TEST_F(BonusContent, ReportsDaysThatDoNotClaimThemselvesAndMissingCards) {
    ContentReport r = Check(Calendar(0, 1, R"(["Bonus/Claim/C0", "Bonus/Claim/C1"])"));
    EXPECT_TRUE(
        r.Contains("menu.json: Bonus DailyBonus: dailyBonuses[1].bonusButton: 'Day2' does not call "
                   "DailyBonus.GiveBonus with 1"))
        << r.ToString();
    EXPECT_TRUE(r.Contains("Claim_Cards has 2 entries but a calendar of 3 days needs 3")) << r.ToString();
    EXPECT_TRUE(r.Contains("dailyBonuses[2].integer: a coin day pays no coins")) << r.ToString();
    EXPECT_FALSE(r.Contains("dailyBonuses[0]")) << r.ToString();
    EXPECT_EQ(r.size(), 3u) << r.ToString();
}

TEST_F(BonusContent, ReportsAClaimOfADayOutsideTheCalendar) {
    ContentReport r = Check(Calendar(1, 3, R"(["Bonus/Claim/C0", "Bonus/Claim/C1", "Bonus/Claim/C2"])"));
    EXPECT_TRUE(
        r.Contains("Bonus/Calendar/Stray Button: onClick: DailyBonus.GiveBonus(3) names no day of the "
                   "calendar on 'Bonus' (days 0 to 2)"))
        << r.ToString();
    EXPECT_EQ(r.size(), 2u) << r.ToString();  // and the coin day without coins
}

}  // namespace
}  // namespace tabby::game

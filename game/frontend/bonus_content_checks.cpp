// Content rules of the daily calendar, run by the content checker: every day has a button that
// claims that day, the claim dialog has a card for every day, and no button claims a day the
// calendar does not have.
#include <string>
#include <variant>

#include "engine/content/content_checks.h"
#include "engine/core/game_object.h"
#include "engine/ui/button.h"
#include "game/frontend/daily_bonus.h"

namespace tabby::game {

namespace {

constexpr int kBonusTypes = 6;

// Calls `fn(calendar, day)` for each DailyBonus.GiveBonus call of `list` (day -1 when the call
// has no whole-number argument).
template <class Fn>
void ForEachGiveBonus(const ActionList& list, Fn fn) {
    for (const Action& a : list.calls) {
        const auto* calendar = dynamic_cast<const DailyBonus*>(a.target.get());
        if (!calendar || a.method != "GiveBonus") continue;
        const int* day = std::get_if<int>(&a.arg);
        fn(*calendar, day ? *day : -1);
    }
}

void CheckCalendar(const Component& c, ContentCheckContext& ctx) {
    const auto& calendar = static_cast<const DailyBonus&>(c);
    const size_t days = calendar.dailyBonuses.size();
    if (days == 0) return ctx.Error("dailyBonuses: the calendar has no days");
    ctx.RequireRefs({"dailyBonusUIObject", "Claim_Dialoge"});
    ctx.RequireListAtLeast("Claim_Cards", int(days), "a calendar of " + std::to_string(days) + " days");
    for (size_t i = 0; i < days; ++i) {
        const Bonus& b = calendar.dailyBonuses[i];
        const std::string where = "dailyBonuses[" + std::to_string(i) + "]";
        if (int(b.bonusType) < 0 || int(b.bonusType) >= kBonusTypes)
            ctx.Error(where + ".bonusType: " + std::to_string(int(b.bonusType)) + " is no bonus type (0 to 5)");
        if (b.bonusType == BonusType::Coins && b.integer <= 0) ctx.Error(where + ".integer: a coin day pays no coins");
        const GameObject* go = b.bonusButton.get();
        const Button* button = go ? go->GetComponent<Button>() : nullptr;
        if (!button) {
            ctx.Error(where + ".bonusButton: " + (go ? "'" + go->name() + "' has no Button" : "empty"));
            continue;
        }
        bool claimsItsDay = false;
        ForEachGiveBonus(button->onClick, [&](const DailyBonus& target, int day) {
            claimsItsDay = claimsItsDay || (&target == &calendar && day == int(i));
        });
        if (!claimsItsDay)
            ctx.Error(where + ".bonusButton: '" + go->name() + "' does not call DailyBonus.GiveBonus with " +
                      std::to_string(i));
    }
}

void CheckGiveBonusCalls(const Component& c, ContentCheckContext& ctx) {
    ForEachGiveBonus(static_cast<const Button&>(c).onClick, [&](const DailyBonus& calendar, int day) {
        const size_t days = calendar.dailyBonuses.size();
        if (day < 0 || size_t(day) >= days)
            ctx.Error("onClick: DailyBonus.GiveBonus(" + std::to_string(day) + ") names no day of the calendar on '" +
                      calendar.name() + "' (days 0 to " + std::to_string(int(days) - 1) + ")");
    });
}

const ContentCheckRegistration calendarCheck("DailyBonus", CheckCalendar);
const ContentCheckRegistration giveBonusCheck("Button", CheckGiveBonusCalls);

}  // namespace

}  // namespace tabby::game

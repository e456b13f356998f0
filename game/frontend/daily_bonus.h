// DailyBonus: the calendar of the menu, one bonus per day in a fixed order. Claiming on
// consecutive days walks through the list; missing a day starts it again from the first.
//
// When created it reads the day anchor "MUD_UNLOCK_TIME_" (stamping it on first use); once a
// second it counts down to the anchor's next rollover (24 hours after it), shows the time left
// in timerText and, at the rollover, stamps a new anchor and clears the daily flag "claim".
// One second after its first frame, when "DAILY_BONUS_DONT_SHOW_AGAIN" is 1, it shows the
// calendar: bonus 0 with no claim stored, the next bonus one whole day after the last claim,
// and bonus 0 again (after a reset) two or more days after it. Claiming the last bonus removes
// the stored claim; the next rollover then allows the calendar again, from the first bonus. The offered bonus pulses
// and is the only pressable day; the others are faded.
//
// Designer-set fields:
//   dailyBonusUIObject   the calendar dialog
//   remainingDaysText    shows how many bonuses follow the offered one
//   timerText            shows the time until the day anchor rolls over
//   Claim_Dialoge        the dialog shown after a claim, with one card per bonus (Claim_Cards)
//   dailyBonuses         the calendar's days, in order; each day's button calls GiveBonus(its index)
// Put the component on an object that stays active (not under the menu's canvas1, which the
// loading cover switches off and would stop its start routine).
#pragma once
#include <string>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/game_object.h"
#include "engine/ui/text.h"
#include "game/frontend/bonus.h"
#include "game/frontend/date_stamp.h"

namespace tabby::game {

class DailyBonus : public Behaviour {
public:
    static constexpr float kFadedAlpha = 0.67f;  // the days not offered now
    static constexpr float kPulseScale = 1.1f;
    static constexpr float kPulseSeconds = 1;

    Ref<GameObject> dailyBonusUIObject;
    Ref<Text> remainingDaysText;
    Ref<GameObject> Claim_Dialoge;
    std::vector<Ref<GameObject>> Claim_Cards;
    std::vector<Bonus> dailyBonuses;
    Ref<Text> timerText;
    TimeSpan bonusTimeDifference;  // now minus the day anchor
    TimeSpan bonusTime;            // left until the anchor is 24 hours old

    // Measures against the day anchor, stamping it when missing.
    void GetTheTimeDifference();
    // Claims bonus `bonusID` (0-based): pays or unlocks, closes the calendar, shows its card.
    void GiveBonus(int bonusID);

    int currentBonusIndex() const { return currentBonus; }

    void Awake() override;
    void Start() override;
    void Update() override;

    TABBY_COMPONENT(DailyBonus,
                    FIELDS(dailyBonusUIObject, remainingDaysText, Claim_Dialoge, Claim_Cards, dailyBonuses, timerText,
                           bonusTimeDifference, bonusTime) METHODS(GiveBonus, GetTheTimeDifference))

private:
    Routine StartTheProcess();
    Routine DelayedDailyBonus();
    void SetupBonus(int bonusNumber);
    void ResetDailyBonus();
    void ArrangeCurrentBonus();
    void SetColor(int index, Color newColor);
    void Grant(const Bonus& bonus);
    GameObject* button(int index) const;

    int currentBonus = 0;
    bool isNotFirstTime = false;
    std::string nextBonusTimer;
    double timespent = 0;
    DateTime currentDate;
    DateTime anchor_;
};

}  // namespace tabby::game

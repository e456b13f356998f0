// HourlyBonus: the persistent clock of the menu's hourly chest. It counts one hour from the
// last hourly claim ("HOURLY_BONUS_LAST_TIME_") and, once a second, shows on the menu's hourly
// button either the time left (hh:mm:ss, the waiting picture) or "COLLECT BONUS" (the chest
// picture; in the chosen language). With no claim stored it does nothing and reports no time left, so the chest opens.
// The first one created is kept across scene loads and published as the menu's
// HourlyBonusClock; a later copy refreshes the calendar flag and removes its own object.
// A claim (HourlyBonusReward) stores the time and calls GetTheTimeDifference() to start it.
#pragma once
#include <string>

#include "engine/core/component.h"
#include "engine/core/single_instance.h"
#include "game/frontend/date_stamp.h"
#include "game/frontend/hourly_bonus_clock.h"

namespace tabby::game {

class HourlyBonus : public Behaviour, public HourlyBonusClock {
public:
    static inline SingleInstance<HourlyBonus> instance;  // the kept instance
    static constexpr const char* kCollectCaption = "COLLECT BONUS";

    TimeSpan bonusTimeDifference;  // now minus the last claim
    TimeSpan bonusTime;            // left until the next bonus

    // Measures again from the stored claim, and runs the clock when one is stored.
    void GetTheTimeDifference();
    // Seconds of bonusTime (0 while no claim is stored).
    double RemainingTime() const override;

    void Awake() override;
    void Update() override;
    void OnDestroy() override;

    TABBY_COMPONENT(HourlyBonus, FIELDS(bonusTimeDifference, bonusTime) METHODS(GetTheTimeDifference))

private:
    bool isNotFirstTime = false;
    std::string nextBonusTimer;
    double timespent = 0;
    DateTime currentDate;
    DateTime lastClaim_;
};

}  // namespace tabby::game

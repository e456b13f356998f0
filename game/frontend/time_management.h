// TimeManagement: the persistent clock that measures how long ago the last daily bonus was
// claimed ("DAILY_BONUS_LAST_TIME_"; now when none is stored). The first one created is kept
// across scene loads; a later copy (the menu scene loaded again) removes its own object.
//
// When created, every copy measures and, finding a whole day or more since the last claim,
// writes "DAILY_BONUS_DONT_SHOW_AGAIN" = 1, so the calendar may be shown again. The calendar
// asks the kept instance to measure again before it reads the days (a long session would
// otherwise read the days measured at the first start of the game).
#pragma once
#include "engine/core/component.h"
#include "engine/core/single_instance.h"
#include "game/frontend/date_stamp.h"

namespace tabby::game {

class TimeManagement : public Behaviour {
public:
    static inline SingleInstance<TimeManagement> instance;  // the kept instance

    TimeSpan bonusTimeDifference;  // now minus the last daily claim

    // Measures bonusTimeDifference again.
    void GetTheTimeDifference();

    void Awake() override;
    void OnDestroy() override;

    TABBY_COMPONENT(TimeManagement, FIELDS(bonusTimeDifference) METHODS(GetTheTimeDifference))

private:
    DateTime currentDate;
};

}  // namespace tabby::game

// DayUnlock: the countdown on a locked mode button. It sits on the button's lock overlay (the
// button is on the parent object) and counts from the day anchor "MUD_UNLOCK_TIME_" (stamped
// when missing): 10 minutes for mode 2, or 2 days for mode 5 (`mode5`). Once a second its
// caption reads "UNLOCKS IN\n" and the time left (hh:mm:ss), in the chosen language. When the time is up and the
// mode's key ("unlock_mode2" or "unlock_mode5") is not yet 1, it writes the key, makes the
// parent's button pressable, shows ModeUnlockDialog and switches its own object (the lock)
// off, which ends the countdown.
//
// `instance` names the first countdown created while it lives. The countdown is not kept
// across scene loads: it lives under the menu's canvas, and keeping it would keep the whole
// canvas; the menu creates a new one each time it loads.
//
// Designer-set fields:
//   timerText          the countdown caption (on the lock overlay)
//   ModeUnlockDialog   the dialog announcing the unlock
//   mode5              false: 10 minutes, mode 2; true: 2 days, mode 5
#pragma once
#include <string>

#include "engine/core/component.h"
#include "engine/core/game_object.h"
#include "engine/ui/text.h"
#include "game/frontend/date_stamp.h"

namespace tabby::game {

class DayUnlock : public Behaviour {
public:
    static inline Ref<DayUnlock> instance;  // the first countdown created (while it lives)
    static constexpr TimeSpan kMode2Delay = TimeSpan::FromMinutes(10);
    static constexpr TimeSpan kMode5Delay = TimeSpan::FromDays(2);
    static constexpr const char* kCaption = "UNLOCKS IN";

    Ref<Text> timerText;
    Ref<GameObject> ModeUnlockDialog;
    bool mode5 = false;
    TimeSpan bonusTimeDifference;  // now minus the day anchor
    TimeSpan bonusTime;            // left until the unlock

    // Reads the day anchor (stamping it when missing).
    void GetTheTimeDifference();
    // The key this countdown writes.
    const char* unlockKey() const;

    void Awake() override;
    void Update() override;
    void OnDestroy() override;

    TABBY_COMPONENT(DayUnlock, FIELDS(timerText, ModeUnlockDialog, mode5, bonusTimeDifference, bonusTime)
                                   METHODS(GetTheTimeDifference))

private:
    bool isNotFirstTime = false;
    std::string nextBonusTimer;
    double timespent = 0;
    DateTime currentDate;
    DateTime anchor_;
};

}  // namespace tabby::game

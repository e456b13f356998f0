// TimeScript_cat: the countdown of TimeScript with a timer panel (`Timer_obj`) that is shown
// when the countdown starts. Fails the level when the time is out, like TimeScript.
#pragma once
#include "engine/core/component.h"
#include "engine/core/game_object.h"
#include "engine/ui/text.h"

namespace tabby::game {

class TimeScript_cat : public Behaviour {
public:
    float minutes = 0;
    float seconds = 0;
    float temp = 0;
    Ref<Text> TimerText;
    float TimerVal = 0;
    bool mm_ss = false;
    bool Stop = false;
    bool initalized = false;
    Ref<GameObject> Timer_obj;
    float val = 1;

    void OnEnable() override;
    void Start() override;

    TABBY_COMPONENT(TimeScript_cat,
                    FIELDS(minutes, seconds, temp, TimerText, TimerVal, mm_ss, Stop, initalized, Timer_obj, val))

private:
    Routine TimeCounter();
    Routine delayedLevelComplete();
};

}  // namespace tabby::game

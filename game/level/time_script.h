// TimeScript: a level countdown. Once a second it takes a second off `TimerVal` and shows the
// rest (plain seconds, or mm:ss), turning the text red under 30 s; every half second it fails
// the level through the gameplay controller once the time is out. It runs while its object is
// active and resumes from the remaining time when the object is activated again.
//
// Designer-set fields:
//   TimerText  text showing the time
//   TimerVal   seconds left (the level's time limit)
//   mm_ss      show minutes and seconds
//   Stop       hold the clock: no counting and no display update (the fail check still runs)
#pragma once
#include "engine/core/component.h"
#include "engine/ui/text.h"

namespace tabby::game {

class TimeScript : public Behaviour {
public:
    float minutes = 0;
    float seconds = 0;
    float temp = 0;
    Ref<Text> TimerText;
    float TimerVal = 0;
    bool mm_ss = false;
    bool Stop = false;
    bool initalized = false;
    float val = 1;

    void OnEnable() override;
    void Start() override;

    TABBY_COMPONENT(TimeScript, FIELDS(minutes, seconds, temp, TimerText, TimerVal, mm_ss, Stop, initalized, val))

protected:
    // Starts the two routines of a countdown (stopping any left from an earlier activation, so
    // re-enabling never leaves two clocks running): the once-a-second tick and `failCheck`.
    void StartCountdown(Routine failCheck);
    Routine TimeCounter();
    Routine delayedLevelFail();
};

}  // namespace tabby::game

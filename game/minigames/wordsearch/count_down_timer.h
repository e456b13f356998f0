// CountDownTimer: the word search's countdown. It starts from the board's time on its first
// frame, runs on game time until stopped, shows the time left as mm:ss, and when the time is
// out (before every word is found) shows the game-over object and, 1 s later, nearly freezes
// the game behind it (time scale 0.001) with the end-of-level banner.
//
// Designer-set fields:
//   timerText  label of the time left
//   GameOver   shown when the time runs out
#pragma once
#include "engine/core/component.h"
#include "engine/core/game_object.h"
#include "engine/ui/text.h"
#include "game/minigames/wordsearch/game_data.h"

namespace tabby::game {

class CountDownTimer : public Behaviour {
public:
    Ref<GameData> currentGameData;
    Ref<Text> timerText;
    Ref<GameObject> GameOver;
    float _timeLeft = 0;
    float _minutes = 0;
    float _seconds = 0;
    bool _timeOut = false;    // ran out and was handled
    bool _stopTimer = false;  // the time left no longer changes
    // The countdown of the running word search (the checker stops it).
    static inline Ref<CountDownTimer> _instance;

    // "mm:ss" of `timeLeft` seconds: whole minutes, and the remaining seconds rounded to the
    // nearest whole number with halves to even (59.6 reads 00:60, 58.5 reads 00:58).
    static std::string Caption(float timeLeft);

    void Awake() override;
    void Start() override;
    void Update() override;
    void UIPass() override;

    TABBY_COMPONENT(CountDownTimer,
                    FIELDS(currentGameData, timerText, GameOver, _timeLeft, _minutes, _seconds, _timeOut, _stopTimer))

private:
    Routine delayedTimeScaler_CompleteFail();
    int shown_ = -1;  // minutes * 1000 + seconds on the label (a new text only when it changes)
};

}  // namespace tabby::game

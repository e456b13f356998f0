/*
 * Runs a countdown in two halves: Update takes each frame's game time off _timeLeft, and UIPass
 * either refreshes the label or, at zero or below, starts the ending. _timeOut lets that ending
 * run only once. When _stopTimer is set from outside while time is left, _timeLeft stays above
 * zero, so UIPass keeps the same caption and does not reach the ending.
 */
#include "game/minigames/wordsearch/count_down_timer.h"

#include <cmath>

#include "engine/core/clock.h"
#include "engine/core/log.h"
#include "game/level/countdown_format.h"
#include "game/level/gameplay_script_handler.h"
#include "game/minigames/wordsearch/assigning_game_data.h"

namespace tabby::game {

namespace {
// Rounds only the seconds, after the minutes are split off, so 119.7 gives 1 and 60, not 2 and 0.
void Split(float timeLeft, float& minutes, float& seconds) {
    minutes = std::floor(timeLeft / 60.f);
    seconds = std::nearbyint(std::fmod(timeLeft, 60.f));  // the default rounding: halves to even
}
}  // namespace

std::string CountDownTimer::Caption(float timeLeft) {
    float m = 0, s = 0;
    Split(timeLeft, m, s);
    return FormatMinutesSeconds(m, s);
}

void CountDownTimer::Awake() { _instance = Ref<CountDownTimer>(this); }

void CountDownTimer::Start() {
    currentGameData = Ref<GameData>(AssigningGameData::ActiveGameData());
    _timeOut = false;
    _stopTimer = false;
    const BoardData* board = currentGameData ? currentGameData->selectedBoardData.get() : nullptr;
    if (!board) LogError("Word search: the countdown '" + name() + "' has no board; the time is out at once");
    _timeLeft = board ? board->timeInSeconds : 0;
}

void CountDownTimer::Update() {
    if (!_stopTimer) _timeLeft -= Time::deltaTime();
}

void CountDownTimer::UIPass() {
    if (_timeOut) return;
    if (_timeLeft > 0) {
        Split(_timeLeft, _minutes, _seconds);
        // The caption changes once a second; only then is a new text made.
        const int shown = int(_minutes) * 1000 + int(_seconds);
        if (shown != shown_) {
            shown_ = shown;
            if (timerText) timerText->text = FormatMinutesSeconds(_minutes, _seconds);
        }
        return;
    }
    // Both flags are set before the routine starts, so later passes return at the top and no
    // second routine is started.
    _timeOut = true;
    _stopTimer = true;
    if (GameOver) GameOver->SetActive(true);
    StartRoutine(delayedTimeScaler_CompleteFail());
}

Routine CountDownTimer::delayedTimeScaler_CompleteFail() {
    co_await WaitSeconds(1);
    Time::setTimeScale(0.001f);
    if (Gameplay_Script_Handler::gsh) Gameplay_Script_Handler::gsh->showAds();
}

}  // namespace tabby::game

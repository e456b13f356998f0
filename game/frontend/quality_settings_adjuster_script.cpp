/*
 * Lowers the rendering resolution step by step on low-memory devices whose frame rate stays very
 * low. Awake decides once whether the device qualifies, and the later callbacks do nothing unless
 * it did. Update measures the rate and collects low-rate time, then hands over to ResolutionStep.
 */
#include "game/frontend/quality_settings_adjuster_script.h"

#include <cmath>
#include <string>

#include "engine/core/clock.h"
#include "engine/core/log.h"
#include "engine/device/device.h"
#include "engine/render/screen.h"

namespace tabby::game {

void QualitySettingsAdjusterScript::Awake() {
    lowMemory_ = Device::systemMemorySize() <= kMaxMemoryMB;
    if (!lowMemory_) return;
    Screen::SetResolution(Screen::width(), Screen::height(), true);
    thisSceneType = SceneType::Gameplay;
    timerForFPS_Low = 5;
    screenWidth = float(Screen::width());
    screenHeight = float(Screen::height());
}

void QualitySettingsAdjusterScript::Start() {
    if (lowMemory_) Time::setFixedDeltaTime(kLowMemoryFixedStep);
}

void QualitySettingsAdjusterScript::Update() {
    if (!lowMemory_) return;
    const float dt = Time::deltaTime();
    const float realDt = Time::unscaledDeltaTime();
    // With timeleft starting at 0, the first frame already closes a measurement, so the initial
    // rate of 0 is not taken for a slow game.
    timeleft -= dt;
    // time scale / game delta is the real frame rate; the real delta says the same and stays
    // defined while the game is stopped (time scale 0).
    if (realDt > 0) accum += 1 / realDt;
    frames += 1;
    if (timeleft <= 0) {
        currentFrameRate = frames > 0 ? accum / float(frames) : 0;
        timeleft = 1 / updateRate;
        accum = 0;
        frames = 0;
    }
    if (thisSceneType == SceneType::Gameplay && currentFrameRate < kLowFps) {
        // Low time adds up across separate dips: a recovery pauses this timer but does not clear
        // it.
        timer += dt;
        if (timer >= timerForFPS_Low) {
            timer = 0;
            if (counter <= 3) ResolutionStep();
        }
    }
}

void QualitySettingsAdjusterScript::ResolutionStep() {
    const float f = kSteps[counter];
    // Factors apply to the recorded size, so they do not compound: a width of 1366 becomes 1297,
    // then 1229.
    const int w = int(std::floor(screenWidth * f)), h = int(std::floor(screenHeight * f));
    Screen::SetResolution(w, h, false);
    ++counter;
    Log("QualitySettingsAdjusterScript: frame rate below 5, rendering at " + std::to_string(w) + "x" +
        std::to_string(h));
}

}  // namespace tabby::game

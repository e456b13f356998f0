// QualitySettingsAdjusterScript: on devices with at most 2560 MB of memory, shrinks the
// rendering resolution in steps while the frame rate stays collapsed. When created it
// switches to full screen, records the resolution and counts the scene as gameplay; on its
// first frame it sets the physics step to 0.0334 s. A frame-rate meter measures every
// 1/updateRate seconds of game time; each timerForFPS_Low (5) seconds with the rate below 5
// frames per second take one resolution step: 95 %, 90 %, 85 % and 80 % of the recorded
// resolution (each side rounded down, not full screen), four steps at most. On larger
// devices it does nothing.
#pragma once
#include "engine/core/component.h"

namespace tabby::game {

enum class SceneType { Mainmenu = 0, Gameplay = 1 };

class QualitySettingsAdjusterScript : public Behaviour {
public:
    static constexpr int kMaxMemoryMB = 2560;
    static constexpr float kLowFps = 5;
    static constexpr float kLowMemoryFixedStep = 0.0334f;
    static constexpr float kSteps[4] = {0.95f, 0.9f, 0.85f, 0.8f};

    SceneType thisSceneType = SceneType::Mainmenu;
    float currentFrameRate = 0;
    float timerForFPS_Low = 0;
    float updateRate = 1;  // measurements per second of game time
    float accum = 0;
    int frames = 0;
    float timeleft = 0;
    int counter = 0;  // resolution steps taken
    float timer = 0;  // seconds of low frame rate counted so far
    float screenWidth = 0, screenHeight = 0;

    void Awake() override;
    void Start() override;
    void Update() override;

    TABBY_COMPONENT(QualitySettingsAdjusterScript,
                    FIELDS(thisSceneType, currentFrameRate, timerForFPS_Low, updateRate, accum, frames, timeleft,
                           counter, timer, screenWidth, screenHeight))

private:
    void ResolutionStep();
    bool lowMemory_ = false;
};

}  // namespace tabby::game

// FPSBasedQualityHandler: the persistent quality chooser. When created it picks a level from
// the device's memory (at most 2048 MB level 0, at most 2500 MB level 1, above that level 2;
// set only when it differs) and finds the scene's QualityHandler by its tag.
//
// CheckFPS() (for scene events; FpsCheckRequest relays it from other scenes) measures the
// frame rate for 5 s of frames and, when the mean of the per-frame rates is below 24, lowers
// the level by one, once for the whole run. The first one created is kept across scene loads;
// a later copy still applies its memory choice, then removes its own object.
#pragma once
#include "engine/core/component.h"
#include "engine/core/single_instance.h"
#include "game/frontend/quality_handler.h"

namespace tabby::game {

class FPSBasedQualityHandler : public Behaviour {
public:
    static inline SingleInstance<FPSBasedQualityHandler> instance;  // the kept instance
    static constexpr float kMinFps = 24;
    static constexpr float kTestSeconds = 5;

    Ref<QualityHandler> qualityHandler;
    bool once = false;  // the test has lowered the level
    float fps = 0;      // sum, then mean, of the measured per-frame rates
    int wait = 0;       // set to 0 by CheckFPS

    // The level for a memory size in megabytes.
    static int LevelForMemory(int megabytes);

    void callMethod();
    void CheckFPS();
    void InitiateQualityHandler();
    // Whether a frame-rate test is running.
    bool testing() const { return testing_; }

    void Awake() override;
    void OnDestroy() override;

    TABBY_COMPONENT(FPSBasedQualityHandler,
                    FIELDS(qualityHandler, once, fps, wait) METHODS(callMethod, CheckFPS, InitiateQualityHandler))

private:
    Routine fpsTest();
    int deviceMem = 0;
    bool testing_ = false;
};

// FpsCheckRequest: asks the kept FPSBasedQualityHandler for a frame-rate test. The handler
// lives on from the scene that made it, so a button or action list of another scene calls
// CheckFPS here.
class FpsCheckRequest : public Behaviour {
public:
    void CheckFPS();
    TABBY_COMPONENT(FpsCheckRequest, FIELDS() METHODS(CheckFPS))
};

}  // namespace tabby::game

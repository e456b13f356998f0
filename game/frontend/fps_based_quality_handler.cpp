#include "game/frontend/fps_based_quality_handler.h"

#include <string>

#include "engine/core/clock.h"
#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/world.h"
#include "engine/device/device.h"
#include "engine/render/display_settings.h"
#include "engine/render/quality_settings.h"

namespace tabby::game {

int FPSBasedQualityHandler::LevelForMemory(int megabytes) {
    if (megabytes <= 2048) return 0;
    if (megabytes <= 2500) return 1;
    return 2;
}

void FPSBasedQualityHandler::Awake() {
    instance.Claim(this);  // a copy removes its object, but its memory choice below still applies
    deviceMem = Device::systemMemorySize();
    callMethod();
}

void FPSBasedQualityHandler::OnDestroy() { instance.Release(this); }

void FPSBasedQualityHandler::callMethod() {
    const int level = LevelForMemory(deviceMem);
    // Only a change is applied (and logged): the level the settings fix, else the automatic one.
    const int fixed = DisplaySettings::qualityChoice();
    const int wanted = fixed != DisplaySettings::kAutomaticQuality ? fixed : QualitySettings::AutomaticLevel(level);
    if (wanted != QualitySettings::GetQualityLevel())
        ApplyQualityLevel(level, true, std::to_string(deviceMem) + " MB of memory");
    InitiateQualityHandler();
}

void FPSBasedQualityHandler::InitiateQualityHandler() {
    World* w = World::Current();
    GameObject* tagged = w ? w->FindWithTag(QualityHandler::kTag) : nullptr;
    qualityHandler = Ref<QualityHandler>(tagged ? tagged->GetComponent<QualityHandler>() : nullptr);
}

void FPSBasedQualityHandler::CheckFPS() {
    if (once || testing_) return;
    wait = 0;
    StartRoutine(fpsTest());
}

Routine FPSBasedQualityHandler::fpsTest() {
    testing_ = true;
    fps = 0;
    float sum = 0;
    int frames = 0;
    // The real frame time of each following frame: the rate the device draws at, whatever
    // the time scale.
    while (sum < kTestSeconds) {
        co_await NextFrame();
        const float dt = Time::unscaledDeltaTime();
        if (dt > 0) {
            sum += dt;
            frames += 1;
            fps += 1 / dt;
        }
    }
    fps = fps / float(frames);
    testing_ = false;
    if (fps >= kMinFps) co_return;
    const int level = QualitySettings::GetQualityLevel();
    if (level > 0) ApplyQualityLevel(level - 1, false, std::to_string(int(fps)) + " frames per second");
    once = true;
    InitiateQualityHandler();
}

void FpsCheckRequest::CheckFPS() {
    if (FPSBasedQualityHandler* h = FPSBasedQualityHandler::instance.get())
        h->CheckFPS();
    else
        LogWarning("FpsCheckRequest: no FPSBasedQualityHandler in the game; no frame-rate test");
}

}  // namespace tabby::game

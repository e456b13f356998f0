/*
 * Picks a graphics quality level from the device's memory and applies it, unless a level fixed in
 * the settings takes its place. ApplyQualityLevel reads the level back after setting it, so its
 * log line names the level in force rather than the one requested.
 */
#include "game/frontend/quality_handler.h"

#include <algorithm>
#include <string>

#include "engine/core/log.h"
#include "engine/device/device.h"
#include "engine/render/display_settings.h"
#include "engine/render/quality_settings.h"

namespace tabby::game {

void ApplyQualityLevel(int level, bool applyExpensiveChanges, const std::string& why) {
    // A level the player fixed in the settings stands over what the handlers would choose.
    const int fixed = DisplaySettings::qualityChoice();
    if (fixed != DisplaySettings::kAutomaticQuality) {
        QualitySettings::SetQualityLevel(fixed, applyExpensiveChanges);
        const int now = QualitySettings::GetQualityLevel();
        Log("Quality level " + std::to_string(now) + " (" + QualitySettings::names()[size_t(now)] +
            "): chosen in the settings, not for " + why);
        return;
    }
    QualitySettings::SetQualityLevel(QualitySettings::AutomaticLevel(level), applyExpensiveChanges);
    const int now = QualitySettings::GetQualityLevel();
    // The request is clamped before the comparison, so an out-of-range level is not reported as a
    // renderer limit: -1 that ends at level 0 adds no suffix.
    Log("Quality level " + std::to_string(now) + " (" + QualitySettings::names()[size_t(now)] + "): " + why +
        (now != std::clamp(level, 0, QualitySettings::kLevelCount - 1)
             ? ", at most " + QualitySettings::names()[size_t(now)] + " on this renderer"
             : ""));
}

// Each bound belongs to the higher level: 2047 gives 0, 2048 gives 1 and 4096 gives 3.
int QualityHandler::LevelForMemory(int megabytes) {
    if (megabytes < 2048) return 0;
    if (megabytes < 3072) return 1;
    if (megabytes < 4096) return 2;
    return 3;
}

void QualityHandler::Awake() {
    const int mb = Device::systemMemorySize();
    ApplyQualityLevel(LevelForMemory(mb), true, std::to_string(mb) + " MB of memory");
}

}  // namespace tabby::game

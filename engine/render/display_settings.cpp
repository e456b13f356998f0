/*
 * Each setter changes the value in memory and writes it to the preferences at once; until Load has
 * run, the getters give the built-in defaults instead of the stored choices. A text size out of
 * range is clamped, while a bad quality level is refused.
 */
#include "engine/render/display_settings.h"

#include <algorithm>

#include "engine/prefs/prefs.h"

namespace tabby {

namespace {
constexpr const char* kFullScreenKey = "fullScreenWindow";
constexpr const char* kTextSizeKey = "textSize";
constexpr const char* kQualityKey = "qualityChoice";
constexpr int kHighestQuality = 3;
}  // namespace

void DisplaySettings::Load() {
    fullScreen_ = Prefs::GetInt(kFullScreenKey, 0) == 1;
    textScale_ = std::clamp(Prefs::GetFloat(kTextSizeKey, 1.0f), kMinTextScale, kMaxTextScale);
    const int q = Prefs::GetInt(kQualityKey, kAutomaticQuality);
    // A stored level outside -1 to 3, say 7, falls back to automatic.
    quality_ = q >= kAutomaticQuality && q <= kHighestQuality ? q : kAutomaticQuality;
}

void DisplaySettings::SetFullScreenWindow(bool on) {
    fullScreen_ = on;
    Prefs::SetInt(kFullScreenKey, on ? 1 : 0);
}

void DisplaySettings::SetTextScale(float s) {
    textScale_ = std::clamp(s, kMinTextScale, kMaxTextScale);
    Prefs::SetFloat(kTextSizeKey, textScale_);
}

bool DisplaySettings::SetQualityChoice(int level) {
    if (level < kAutomaticQuality || level > kHighestQuality) return false;
    quality_ = level;
    Prefs::SetInt(kQualityKey, level);
    return true;
}

}  // namespace tabby

#include "engine/render/quality_settings.h"

namespace tabby {

void QualitySettings::SetQualityLevel(int level, bool applyExpensiveChanges) {
    level_ = level < 0 ? 0 : (level >= kLevelCount ? kLevelCount - 1 : level);
    lastExpensive_ = applyExpensiveChanges;
}

const std::vector<std::string>& QualitySettings::names() {
    static const std::vector<std::string> n = {"Low", "Medium", "High", "Very High"};
    return n;
}

const QualityLevel& QualitySettings::Level(int level) {
    static const QualityLevel levels[kLevelCount] = {
        {ShadowQuality::Off, 1024, 0, 1, 0, 1, 1, false},
        {ShadowQuality::Hard, 1024, 20, 1, 0, 0, 1, true},
        {ShadowQuality::Soft, 2048, 30, 3, 2, 0, 2, true},
        {ShadowQuality::Soft, 2048, 40, 5, 4, 0, 4, true},
    };
    return levels[level < 0 ? 0 : (level >= kLevelCount ? kLevelCount - 1 : level)];
}

void QualitySettings::Reset() {
    level_ = 2;
    lastExpensive_ = true;
    lodBias = 1.0f;
}

}  // namespace tabby

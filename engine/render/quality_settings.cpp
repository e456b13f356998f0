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

void QualitySettings::Reset() {
    level_ = 2;
    lastExpensive_ = true;
    lodBias = 1.0f;
}

}  // namespace tabby

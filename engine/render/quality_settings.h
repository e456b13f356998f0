// QualitySettings: the graphics quality preset (levels 0 to 3, 0 lowest) and the
// level-of-detail bias. Process-wide; the front end reads them to pick shadow, texture and
// anti-aliasing settings. Changes are not stored between launches.
#pragma once
#include <string>
#include <vector>

namespace tabby {

class QualitySettings {
public:
    static constexpr int kLevelCount = 4;
    // Sets the level, clamped to 0..3. `applyExpensiveChanges` tells the front end it may
    // rebuild costly state (anti-aliasing buffers) now; without it such changes wait.
    static void SetQualityLevel(int level, bool applyExpensiveChanges = true);
    static int GetQualityLevel() { return level_; }
    // Whether the last SetQualityLevel allowed expensive changes.
    static bool lastChangeWasExpensive() { return lastExpensive_; }
    // The level names, lowest first: "Low", "Medium", "High", "Very High".
    static const std::vector<std::string>& names();
    // Multiplies the distances at which detailed models switch to simpler ones (1 = as authored).
    static inline float lodBias = 1.0f;
    static void Reset();

private:
    static inline int level_ = 2;
    static inline bool lastExpensive_ = true;
};

}  // namespace tabby

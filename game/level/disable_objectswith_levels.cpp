/*
 * Hides level-specific props shortly after activation by comparing list entries with the mode and
 * level in GameConstants, which must be set before the wait ends.
 */
#include "game/level/disable_objectswith_levels.h"

#include "game/core/game_constants.h"
#include "game/level/switch_objects.h"

namespace tabby::game {

void DisableObjectswithLevels::CheckRules(ContentRules& r) const {
    if (!DisableObjectslevelwise.empty() && !DisableObjectslevelwise[0].disableobjects.empty())
        r.Problem("DisableObjectslevelwise[0] lists objects, but entry 0 is never applied (the list starts at 1)");
}

void DisableObjectswithLevels::Awake() { LogContentRules(*this); }

void DisableObjectswithLevels::OnEnable() { StartRoutine(HideForThisLevel()); }

Routine DisableObjectswithLevels::HideForThisLevel() {
    // Real time lets the wait elapse even while the game's time scale is near zero.
    co_await WaitRealSeconds(0.1);
    for (size_t i = 1; i < DisableObjectslevelwise.size(); ++i) {
        const Disableobjects& e = DisableObjectslevelwise[i];
        // The loop does not stop at a match, so several entries for the same level add up.
        if (e.modeno == GameConstants::CurrentModeID && e.levelno == GameConstants::currentLevelNo)
            SetAllActive(e.disableobjects, false);
    }
}

}  // namespace tabby::game

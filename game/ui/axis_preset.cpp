/*
 * Runs the shared enable sequence; the subclass's Begin supplies the tween, and looping and timing
 * are added here.
 */
#include "game/ui/axis_preset.h"

#include "engine/core/game_object.h"
#include "engine/ui/rect_transform.h"

namespace tabby::game::ui {

Problems AxisPreset::CollectProblems() const {
    Problems p;
    RequireRect(*this, p);
    RequirePositive(duration, "duration", p);
    return p;
}

void AxisPreset::OnEnable() {
    if (!UsableOrReport(*this, CollectProblems(), reported_)) return;
    // Must come before Begin, or the old tween would overwrite the new start value.
    tweens_.KillAll();
    Tween t = Begin(GetComponent<RectTransform>());
    t.SetUpdate(true).SetLoops(isLoop ? -1 : 1, LoopType::Restart);
    tweens_.Keep(t);
}

}  // namespace tabby::game::ui

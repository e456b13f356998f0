/*
 * Restarts a canvas group's fade on each activation, provided the duration is above 0.
 */
#include "game/ui/fade_tweener.h"

#include "engine/core/game_object.h"
#include "engine/tween/tweens.h"
#include "engine/ui/canvas_group.h"

namespace tabby::game::ui {

Problems FadeTweener::CollectProblems() const {
    Problems p;
    RequirePositive(duration, "duration", p);
    return p;
}

void FadeTweener::OnEnable() {
    if (!UsableOrReport(*this, CollectProblems(), reported_)) return;
    auto* group = GetComponent<CanvasGroup>();
    if (!group) group = gameObject()->AddComponent<CanvasGroup>();
    tweens_.KillAll();
    // Written at once, so the start value shows during the delay; an older fade still running
    // would overwrite it.
    group->SetAlpha(startFadeValue);
    Tween fade = TweenFade(group, endFadeValue, duration);
    fade.SetDelay(delay);
    tweens_.Keep(fade);
}

}  // namespace tabby::game::ui

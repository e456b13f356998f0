/*
 * Ends what already animates the transform, then plays one tween and invokes OnCompleted when it
 * completes.
 */
#include "game/ui/transform_tweener.h"

#include "engine/core/game_object.h"
#include "engine/tween/tweens.h"
#include "game/ui/internal/ease_check.h"
#include "game/ui/internal/kind_tween.h"

namespace tabby::game::ui {

Problems TransformTweener::CollectProblems() const {
    Problems p;
    CollectKindProblems(int(tweenType), duration, ease, rotateMode, p);
    // Checked here because the loop uses this loopType, unlike RectTweener, which fixes Restart.
    RequireKnownLoopType(loopType, "loopType", p);
    return p;
}

void TransformTweener::OnEnable() {
    if (!UsableOrReport(*this, CollectProblems(), reported_)) return;
    KillTweensOf(transform());
    tweens_.KillAll();
    KindTween k{.kind = tweenType,
                .start = startVector,
                .end = endVector,
                .delay = delay,
                .duration = duration,
                .loop = isLoop,
                .loopType = loopType,
                .rotateMode = rotateMode,
                .ease = ease,
                .easeScale = false};
    // No RectTransform is passed, so Position means the local position; with easeScale false, ease
    // has no effect on Scale.
    Tween t = PlayKindTween(k, transform(), nullptr);
    // A tween that loops forever does not complete, so OnCompleted is not invoked with isLoop.
    t.OnComplete([self = Ref<TransformTweener>(this)] {
        if (self) self->OnCompleted.Invoke();
    });
    tweens_.Keep(t);
}

}  // namespace tabby::game::ui

/*
 * Ends older animations, fills a KindTween from the component's fields and has PlayKindTween run
 * it on the element.
 */
#include "game/ui/rect_tweener.h"

#include "engine/audio/audio_source.h"
#include "engine/core/game_object.h"
#include "engine/tween/tweens.h"
#include "engine/ui/rect_transform.h"
#include "game/ui/internal/kind_tween.h"

namespace tabby::game::ui {

Problems RectTweener::CollectProblems() const {
    Problems p;
    RequireRect(*this, p);
    CollectKindProblems(int(tweenType), duration, ease, rotateMode, p);
    return p;
}

void RectTweener::OnEnable() {
    if (!UsableOrReport(*this, CollectProblems(), reported_)) return;
    auto* rt = GetComponent<RectTransform>();
    // Position tweens run on rt, scale and rotation tweens on the Transform; the kept handle ends
    // whichever this component started.
    KillTweensOf(rt);
    tweens_.KillAll();
    KindTween k{.kind = tweenType,
                .start = startVector,
                .end = endVector,
                .delay = delay,
                .duration = duration,
                .loop = isLoop,
                .loopType = LoopType::Restart,
                .rotateMode = rotateMode,
                .ease = ease};
    Tween t = PlayKindTween(k, transform(), rt);
    // A tween that loops forever does not complete, so with isLoop no audio source is added. The
    // callback tests self because the object may be gone by then.
    if (isSound)
        t.OnComplete([self = Ref<RectTweener>(this)] {
            if (self) self->EnsureAudioSource();
        });
    tweens_.Keep(t);
}

void RectTweener::EnsureAudioSource() {
    if (!GetComponent<AudioSource>()) gameObject()->AddComponent<AudioSource>();
}

}  // namespace tabby::game::ui

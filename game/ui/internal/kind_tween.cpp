/*
 * Turns one KindTween into a running tween: the start value is written, the tween to the end value
 * is created, then real time, delay and loops are set the same way for each kind.
 * CollectKindProblems is the matching check and belongs before it, because a kind outside the
 * switch leaves the tween empty.
 */
#include "game/ui/internal/kind_tween.h"

#include "engine/core/transform.h"
#include "engine/tween/tweens.h"
#include "engine/ui/rect_transform.h"
#include "game/ui/internal/ease_check.h"

namespace tabby::game::ui {

Tween PlayKindTween(const KindTween& k, Transform* t, RectTransform* rt) {
    Tween tween;
    switch (k.kind) {
        case TweenType::Scale:
            t->setLocalScale(k.start);
            tween = TweenScale(t, k.end, k.duration);
            // When easeScale is false the curve stays the library's default and k.ease is ignored,
            // for scale only.
            if (k.easeScale) tween.SetEase(k.ease);
            break;
        case TweenType::Position:
            if (rt) {
                rt->SetAnchoredPosition3D(k.start);
                tween = TweenAnchorPos3D(rt, k.end, k.duration);
            } else {
                t->setLocalPosition(k.start);
                tween = TweenLocalMove(t, k.end, k.duration);
            }
            tween.SetEase(k.ease);
            break;
        case TweenType::Rotation:
            t->setLocalEulerAngles(k.start);
            tween = TweenLocalRotate(t, k.end, k.duration, k.rotateMode);
            tween.SetEase(k.ease);
            break;
    }
    tween.SetUpdate(true).SetDelay(k.delay).SetLoops(k.loop ? -1 : 1, k.loopType);
    return tween;
}

// kind is an int so that a bad stored number can be named; loopType is left to the caller to
// check.
void CollectKindProblems(int kind, float duration, Ease ease, RotateMode rotateMode, Problems& out) {
    if (kind < int(TweenType::Scale) || kind > int(TweenType::Rotation))
        out.push_back("tweenType " + std::to_string(kind) + " is not one of 0 (Scale), 1 (Position), 2 (Rotation)");
    RequirePositive(duration, "duration", out);
    RequireKnownEase(ease, "ease", out);
    RequireKnownRotateMode(rotateMode, "rotateMode", out);
}

}  // namespace tabby::game::ui

/*
 * Checks the settings on activation, stops what an earlier activation left running, then puts each
 * chosen part at its start value and builds a tween to its end value. The tweens run side by side
 * and are handed to `tweens_`, through which the next activation stops them. The scale calls back
 * into the component when it completes, to add a shake.
 */
#include "game/ui/tween_manager.h"

#include "engine/core/game_object.h"
#include "engine/tween/tweens.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/rect_transform.h"
#include "game/ui/internal/ease_check.h"

namespace tabby::game::ui {

namespace {
constexpr int kShakeVibrato = 10;
constexpr float kShakeRandomness = 90;
}  // namespace

Problems TweenManager::CollectProblems() const {
    Problems p;
    RequireRect(*this, p);
    // Slide, scale and fade share `duration`, so a preset that only shakes passes with a
    // `duration` of 0.
    if (isPosition || isScale || isFade) RequirePositive(duration, "duration", p);
    if (isShake) RequirePositive(shakeDuration, "shakeDuration", p);
    RequireKnownEase(ease, "ease", p);
    return p;
}

void TweenManager::OnEnable() {
    if (!UsableOrReport(*this, CollectProblems(), reported_)) return;
    auto* rt = GetComponent<RectTransform>();
    KillTweensOf(rt);
    tweens_.KillAll();

    if (isPosition) {
        const Vec2 now = rt->anchoredPosition;
        // An axis that is off keeps its current value at both ends: from (40, 7) with only y on,
        // startY -200 and endY 0, the element jumps to (40, -200) and slides to (40, 0).
        rt->anchoredPosition = {isX ? startX : now.x, isY ? startY : now.y};
        Tween slide = TweenAnchorPos(rt, {isX ? endX : now.x, isY ? endY : now.y}, duration);
        slide.SetEase(ease).SetUpdate(true).SetLoops(isLoopable ? -1 : 1, LoopType::Restart).SetDelay(positionDelay);
        if (playSoundOnStart) slide.OnStart(Whoosh);
        // A slide that loops forever does not complete, so this whoosh needs `isLoopable` off.
        if (playSound) slide.OnComplete(Whoosh);
        tweens_.Keep(slide);
    }
    if (isScale) {
        Transform* t = transform();
        t->setLocalScale(Vec3(startScale));
        Tween scale = TweenScale(t, endScale, duration);
        scale.SetUpdate(true).SetDelay(delayDuration).SetLoops(isScaleLoop ? -1 : 1);
        // The `Ref` guards against the component being gone by the time the scale ends.
        scale.OnComplete([self = Ref<TweenManager>(this)] {
            if (self) self->Shake();
        });
        tweens_.Keep(scale);
    }
    if (auto* group = GetComponent<CanvasGroup>(); isFade && group) {
        group->SetAlpha(startFadeVal);
        Tween fade = TweenFade(group, endFadeVal, duration);
        fade.SetDelay(fadeDelay).SetEase(ease).SetLoops(isLoop ? -1 : 1).SetUpdate(true);
        tweens_.Keep(fade);
    }
    // Independent of the scale's own shake: with both on, `Delay` 0.5 and a scale of 1 s without
    // delay, shakes start at 0.5 s and 1 s at normal game speed.
    if (isShake) tweens_.Keep(MakeShake(Delay));
}

void TweenManager::Shake() {
    if (isShake) tweens_.Keep(MakeShake(0));
}

Tween TweenManager::MakeShake(float delay) {
    auto* rt = GetComponent<RectTransform>();
    if (!rt) return {};
    Tween shake = TweenShakeAnchorPos(rt, shakeDuration, strength, kShakeVibrato, kShakeRandomness, false, true);
    shake.SetDelay(delay);
    return shake;
}

}  // namespace tabby::game::ui

/*
 * Loops a squash and stretch around a scale recorded in Awake, which has to run before OnEnable.
 */
#include "game/ui/heart_tweener.h"

#include "engine/core/game_object.h"
#include "engine/tween/tweens.h"

namespace tabby::game::ui {

Problems HeartTweener::CollectProblems() const {
    Problems p;
    RequireRect(*this, p);
    return p;
}

void HeartTweener::Awake() {
    myTransform = Ref<RectTransform>(GetComponent<RectTransform>());
    if (!myTransform) return;
    // Recorded once, because a scale read on a later activation could be one from mid-beat. A
    // scale of 2 gives a diff of 0.2, so the beat goes between (2, 1.8, 2) and (1.8, 2, 2).
    startScale = myTransform->transform()->localScale().x;
    diff = startScale / 10;
}

void HeartTweener::OnEnable() {
    if (!UsableOrReport(*this, CollectProblems(), reported_) || !myTransform) return;
    tweens_.KillAll();
    Transform* t = myTransform->transform();
    const float s = startScale;
    t->setLocalScale(Vec3(s));
    Sequence beat = NewSequence();
    beat.Append(TweenScale(t, Vec3{s, s - diff, s}, kBeatSeconds));
    beat.Append(TweenScale(t, Vec3{s - diff, s, s}, kBeatSeconds));
    beat.SetLoops(-1, LoopType::Yoyo).SetUpdate(true);
    tweens_.Keep(beat);
}

}  // namespace tabby::game::ui

// HeartTweener: a beating heart. When created it records its element's local x scale s; each
// time its object becomes active it sets the scale to s on all axes and plays, forever back
// and forth on real time, a squash to (s, s - s/10, s) and a stretch to (s - s/10, s, s), one
// second each.
#pragma once
#include "engine/core/component.h"
#include "engine/tween/tween.h"
#include "engine/ui/rect_transform.h"
#include "game/ui/internal/preset_support.h"

namespace tabby::game::ui {

class HeartTweener : public Behaviour {
public:
    static constexpr float kBeatSeconds = 1;

    void Awake() override;
    void OnEnable() override;
    Problems CollectProblems() const;

    TABBY_COMPONENT(HeartTweener)

private:
    Ref<RectTransform> myTransform;
    float startScale = 1;
    float diff = 0.1f;
    OwnTweens tweens_;
    bool reported_ = false;
};

}  // namespace tabby::game::ui

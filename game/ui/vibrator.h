// Vibrator: a button that wiggles and pulses. Each time its object becomes active it tilts the
// element to -15 degrees and starts a wiggle (to +15 and back, 0.075 s a swing, ten swings,
// ending at -15 again) that schedules the next one as it begins, so one starts every 1.5 s, and
// a pulse (scale to 1.1 and back, a second each way, forever); both on game time. Deactivation
// stops every animation of the element.
#pragma once
#include "engine/core/component.h"
#include "engine/tween/tween.h"
#include "engine/ui/rect_transform.h"
#include "game/ui/internal/preset_support.h"

namespace tabby::game::ui {

class Vibrator : public Behaviour {
public:
    static constexpr float kTilt = 15;              // degrees either side
    static constexpr float kSwingSeconds = 0.075f;  // one swing
    static constexpr int kSwings = 10;
    static constexpr float kWiggleEvery = 1.5f;
    static constexpr float kPulseScale = 1.1f;
    static constexpr float kPulseSeconds = 1;

    void OnEnable() override;
    void OnDisable() override;
    Problems CollectProblems() const;

    TABBY_COMPONENT(Vibrator)

private:
    void Wiggle(float delay);

    Ref<RectTransform> myTransform;
    bool reported_ = false;
};

}  // namespace tabby::game::ui

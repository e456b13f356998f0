// The progress slider of the hold-to-eat and hold-to-clean meters: the Slider on the authored
// slider object (or below it), and the fixed step a held button adds each frame.
#pragma once
#include "engine/core/game_object.h"
#include "engine/ui/slider.h"

namespace tabby::game {

// The meters fill by a fixed step per frame: 400 frames of holding (about 6.7 s at 60 frames
// per second).
inline constexpr float kMeterStepPerFrame = 0.0025f;

// The slider of `sliderObject`, or null.
Slider* MeterSlider(const Ref<GameObject>& sliderObject);

}  // namespace tabby::game

/*
 * Finds the slider that both hold meters drive, giving null for an unset object.
 */
#include "game/minigames/activities/hold_meter.h"

namespace tabby::game {

Slider* MeterSlider(const Ref<GameObject>& sliderObject) {
    GameObject* g = sliderObject.get();
    return g ? g->GetComponentInChildren<Slider>(true) : nullptr;
}

}  // namespace tabby::game

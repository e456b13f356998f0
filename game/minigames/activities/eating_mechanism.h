// eating_mechanism: the hold-to-eat meter. While the press button is held (`Set_val(1)`, `0` on
// release) the slider fills by a fixed step each frame and the eating animations play at 0.7;
// released, they freeze where they are and the slider keeps its value (also across a later
// activation). A full slider completes the level once, half a second later.
//
// Designer-set fields:
//   task_slider   the object of the progress slider (range 0 to 1)
//   press_button  the hold button, shown with the slider
//   animators     the eating animations
#pragma once
#include <vector>

#include "engine/anim/animator.h"
#include "engine/core/component.h"
#include "engine/core/game_object.h"
#include "game/level/content_rules.h"

namespace tabby::game {

class eating_mechanism : public Behaviour {
public:
    Ref<GameObject> task_slider;
    Ref<GameObject> press_button;
    std::vector<Ref<Animator>> animators;
    int trigger_val = 0;  // 1 while the button is held

    void Set_val(int val) { trigger_val = val; }
    void Awake() override;
    void OnEnable() override;
    void Update() override;
    void CheckRules(ContentRules& r) const;

    TABBY_COMPONENT(eating_mechanism, FIELDS(task_slider, press_button, animators, trigger_val), METHODS(Set_val))

private:
    bool completed_ = false;
};

}  // namespace tabby::game

/*
 * Advances the meter once per frame while trigger_val is 1 and reports a full one to
 * Gameplay_Script_Handler. Unlike the cleaning meter, activation resets neither the slider nor
 * completed_.
 */
#include "game/minigames/activities/eating_mechanism.h"

#include "game/level/gameplay_script_handler.h"
#include "game/level/switch_objects.h"
#include "game/minigames/activities/animator_speeds.h"
#include "game/minigames/activities/hold_meter.h"

namespace tabby::game {

void eating_mechanism::CheckRules(ContentRules& r) const {
    r.Require(MeterSlider(task_slider) != nullptr, "task_slider (with a Slider)");
    r.Require(bool(press_button), "press_button");
}

void eating_mechanism::Awake() { LogContentRules(*this); }

void eating_mechanism::OnEnable() {
    SetActiveIfSet(task_slider, true);
    SetActiveIfSet(press_button, true);
}

void eating_mechanism::Update() {
    if (trigger_val != 1) {
        SetAnimatorSpeeds(animators, 0);
        return;
    }
    SetAnimatorSpeeds(animators, 0.7f);
    Slider* s = MeterSlider(task_slider);
    if (!s) return;
    s->SetValue(s->value + kMeterStepPerFrame);
    // The value stays at 1 on later held frames, so completed_ is what keeps the level call from
    // repeating.
    if (s->value == 1 && !completed_) {
        completed_ = true;
        if (auto* c = Gameplay_Script_Handler::gsh.get()) c->level_complete_dailoug(0.5f);
    }
}

}  // namespace tabby::game

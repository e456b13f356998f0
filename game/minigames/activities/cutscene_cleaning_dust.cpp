/*
 * Polls trigger_val once per frame and turns holding into slider progress, animation speed and
 * dust fade. Set_val() writes that value from outside, and anything other than 1 counts as
 * released.
 */
#include "game/minigames/activities/cutscene_cleaning_dust.h"

#include <algorithm>

#include "engine/ui/sprite_renderer.h"
#include "game/level/switch_objects.h"
#include "game/minigames/activities/animator_speeds.h"
#include "game/minigames/activities/hold_meter.h"

namespace tabby::game {

void cutscene_cleaning_dust::CheckRules(ContentRules& r) const {
    r.Require(MeterSlider(task_slider) != nullptr, "task_slider (with a Slider)");
    r.Require(bool(press_button), "press_button");
}

void cutscene_cleaning_dust::Awake() { LogContentRules(*this); }

void cutscene_cleaning_dust::OnEnable() {
    SetActiveIfSet(task_slider, true);
    SetActiveIfSet(press_button, true);
    // The slider and cleaned_ are reset together: a slider left full with cleaned_ cleared would
    // finish again on the first held frame.
    if (Slider* s = MeterSlider(task_slider)) s->SetValue(0);
    cleaned_ = false;
}

void cutscene_cleaning_dust::Update() {
    if (audio_ && !audio_->isPlaying()) audio_->Play();
    if (trigger_val != 1) {
        if (audio_) audio_->Pause();
        SetAnimatorSpeeds(animators, 0);
        return;
    }
    SetAnimatorSpeeds(animators, 1);
    // From alpha 1, the roughly 400 held frames that fill the meter take away 0.8 and leave about
    // 0.2.
    if (sprite_to_change)
        if (auto* dust = sprite_to_change->GetComponent<SpriteRenderer>())
            dust->color.a = std::max(0.0f, dust->color.a - 0.002f);
    Slider* s = MeterSlider(task_slider);
    if (!s) return;
    s->SetValue(s->value + kMeterStepPerFrame);
    // The exact comparison relies on the slider stopping at its maximum of 1.
    if (s->value == 1 && !cleaned_) {
        cleaned_ = true;
        OtherFunctions.Invoke();
        SetActiveIfSet(task_slider, false);
        SetActiveIfSet(press_button, false);
    }
}

}  // namespace tabby::game

// cutscene_cleaning_dust: the hold-to-clean meter, a twin of the eating meter. Each activation
// starts it empty. While the press button is held the slider fills by a fixed step each frame,
// the cleaning animations play, the dust fades and the cleaning sound plays (paused on
// release). Once full it runs `OtherFunctions` and hides the slider and the button.
//
// Designer-set fields:
//   task_slider       the object of the progress slider (range 0 to 1)
//   press_button      the hold button
//   animators         the cleaning animations
//   sprite_to_change  the dust (a SpriteRenderer whose alpha falls; optional)
//   audio_            the cleaning sound (optional)
//   OtherFunctions    what happens once clean
#pragma once
#include <vector>

#include "engine/anim/animator.h"
#include "engine/audio/audio_source.h"
#include "engine/core/component.h"
#include "engine/core/game_object.h"
#include "game/level/content_rules.h"

namespace tabby::game {

class cutscene_cleaning_dust : public Behaviour {
public:
    Ref<GameObject> task_slider;
    Ref<GameObject> press_button;
    std::vector<Ref<Animator>> animators;
    Ref<GameObject> sprite_to_change;
    int trigger_val = 0;  // 1 while the button is held
    Ref<AudioSource> audio_;
    ActionList OtherFunctions;

    void Set_val(int val) { trigger_val = val; }
    void CallOtherFunctions() { OtherFunctions.Invoke(); }
    void Awake() override;
    void OnEnable() override;
    void Update() override;
    void CheckRules(ContentRules& r) const;

    TABBY_COMPONENT(cutscene_cleaning_dust,
                    FIELDS(task_slider, press_button, animators, sprite_to_change, trigger_val, audio_, OtherFunctions),
                    METHODS(Set_val, CallOtherFunctions))

private:
    bool cleaned_ = false;
};

}  // namespace tabby::game

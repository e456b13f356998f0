// CutsceneTweener (customization): the dog-selection camera. It moves `cameraObject` from one
// presentation spot to the next (one spot per dog: position and orientation of the spot's
// transform, over its duration), and dog_sel() chooses the dog on show ("SelectedDog" = the
// spot's index). While it is active the player cannot walk: it switches the gameplay
// controller's third-person control off when it opens. Content names it
// "customization::CutsceneTweener" (another CutsceneTweener animates camera cuts).
//
// Designer-set fields:
//   cameraObject          the camera moved
//   CameraTransform       the spots, in order (TransitionTween: endingTransform, tweenDuration)
//   next_trigger          activated by the choice
//   Dogselection_canvas   the choice's overlay, closed by the choice
#pragma once
#include <vector>

#include "engine/core/component.h"
#include "engine/core/game_object.h"
#include "engine/tween/tween.h"
#include "game/frontend/transition_tween.h"

namespace tabby::game::customization {

class CutsceneTweener : public Behaviour {
public:
    Ref<Transform> cameraObject;
    Ref<GameObject> next_trigger;
    Ref<GameObject> Dogselection_canvas;
    std::vector<TransitionTween> CameraTransform;
    int index = 0;  // the spot on show

    void Next();
    void Previous();
    void dog_sel();

    void OnEnable() override;
    void OnDisable() override;

    TABBY_COMPONENT(CutsceneTweener, FIELDS(cameraObject, next_trigger, Dogselection_canvas, CameraTransform, index),
                    METHODS(Next, Previous, dog_sel))

private:
    void MoveToSpot();
    Tween move_;
};

}  // namespace tabby::game::customization

// TransitionTween: one camera stop — the transform whose position and rotation the camera
// takes (`endingTransform`) and how long the move there lasts (`tweenDuration`, seconds).
// Used by the dog-selection camera and the classroom quiz's camera stops (Dialogue).
#pragma once
#include "engine/core/reflect.h"
#include "engine/core/transform.h"

namespace tabby::game {

struct TransitionTween {
    Ref<Transform> endingTransform;
    float tweenDuration = 1;

    TABBY_STRUCT(TransitionTween, FIELDS(endingTransform, tweenDuration))
};

}  // namespace tabby::game

// Cutscene: one camera move of a camera-cut film: the camera jumps to `startingTransform`,
// travels to `endingTransform` (position and rotation) over `duration` seconds.
#pragma once
#include "engine/core/reflect.h"
#include "engine/core/transform.h"

namespace tabby::game::ui {

struct Cutscene {
    Ref<Transform> startingTransform;
    Ref<Transform> endingTransform;
    float duration = 5;

    TABBY_STRUCT(Cutscene, FIELDS(startingTransform, endingTransform, duration))
};

}  // namespace tabby::game::ui

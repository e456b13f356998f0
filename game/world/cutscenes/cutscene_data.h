// The records that describe cutscenes, filled in the content.
//   CutsceneData  one animated cutscene: its root object (active while it plays) and its clip,
//                 whose length is how long it is shown
//   Cutscene      one camera move: from `startingTransform` to `endingTransform` in `duration` s
#pragma once
#include "engine/anim/animation_clip.h"
#include "engine/core/game_object.h"
#include "engine/core/reflect.h"
#include "engine/core/transform.h"

namespace tabby::game {

struct CutsceneData {
    Ref<GameObject> cutscene;
    Ref<AnimationClip> cutsceneClip;
    TABBY_STRUCT(CutsceneData, FIELDS(cutscene, cutsceneClip))
};

struct Cutscene {
    Ref<Transform> startingTransform;
    Ref<Transform> endingTransform;
    float duration = 0;
    TABBY_STRUCT(Cutscene, FIELDS(startingTransform, endingTransform, duration))
};

}  // namespace tabby::game

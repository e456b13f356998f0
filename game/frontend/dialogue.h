// Dialogue: the record a classroom quiz carries for its talk: the camera stops, the camera's
// transform, the speakers' names and the sentences in the game's four languages (English,
// Japanese, Indonesian, Filipino), one entry per line of talk.
#pragma once
#include <string>
#include <vector>

#include "engine/core/reflect.h"
#include "engine/core/transform.h"
#include "game/frontend/transition_tween.h"

namespace tabby::game {

struct Dialogue {
    std::vector<TransitionTween> CameraTransform;  // camera stops
    Ref<Transform> cameraObject;                   // the camera that moves between them
    std::vector<std::string> name;                 // speaker per line
    std::vector<std::string> sentences;
    std::vector<std::string> sentences_jap;
    std::vector<std::string> sentences_ind;
    std::vector<std::string> sentences_fil;

    TABBY_STRUCT(Dialogue,
                 FIELDS(CameraTransform, cameraObject, name, sentences, sentences_jap, sentences_ind, sentences_fil))
};

}  // namespace tabby::game

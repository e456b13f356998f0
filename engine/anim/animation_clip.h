// AnimationClip: a pre-animated sequence of a scene (a cutscene's shot), as an asset that
// fields refer to by name. Only its length is read: how long the sequence plays.
#pragma once
#include "engine/core/asset.h"

namespace tabby {

class AnimationClip : public Asset {
public:
    float length = 0;  // seconds

    TABBY_ASSET(AnimationClip, Asset, FIELDS(length))
};

}  // namespace tabby

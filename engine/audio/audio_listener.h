// AudioListener: the ears of the scene (usually on the camera). The output volume is global
// to the game, as the settings dialog sets it: 0..1, applied on top of every source's volume.
#pragma once
#include "engine/core/component.h"

namespace tabby {

class AudioListener : public Behaviour {
public:
    // Global output volume, clamped to 0..1 (1 at start-up).
    static void SetVolume(float v);
    static float GetVolume();

    TABBY_COMPONENT_OF(AudioListener, Behaviour)
};

}  // namespace tabby

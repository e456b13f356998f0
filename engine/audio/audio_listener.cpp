#include "engine/audio/audio_listener.h"

#include <atomic>
#include <cmath>

namespace tabby {

namespace {
// Read by the device backend's mixing thread too.
std::atomic<float> gVolume{1.0f};
}  // namespace

void AudioListener::SetVolume(float v) {
    if (!std::isfinite(v)) v = 0;
    gVolume.store(Clamp01(v));
}

float AudioListener::GetVolume() { return gVolume.load(); }

}  // namespace tabby

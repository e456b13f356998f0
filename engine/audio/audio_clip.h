// AudioClip: a sound asset. `length` is its duration in seconds (what headless playback
// follows); a clip may name its file and hold decoded samples for the device backend, as
// interleaved float or 16-bit frames at `frequency` frames per second.
#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/asset.h"

namespace tabby {

enum class SampleFormat { None, Float32, Int16 };

class AudioClip : public Asset {
public:
    float length = 0;       // seconds
    std::string path;       // sound file in the content pack, when there is one
    int channels = 1;       // 1 mono, 2 stereo
    int frequency = 44100;  // frames per second

    // Stores decoded samples (interleaved, frames x channels) and sets `length` from them.
    // False (and nothing stored) for a channel count other than 1 or 2, a rate of 0 or less,
    // or a sample count that is not a whole number of frames.
    bool SetData(std::vector<float> samples, int channels, int frequency);
    bool SetData(std::vector<int16_t> samples, int channels, int frequency);

    SampleFormat format() const { return format_; }
    const std::vector<float>& floatSamples() const { return floats_; }
    const std::vector<int16_t>& int16Samples() const { return ints_; }
    int64_t frames() const;

    TABBY_ASSET(AudioClip, Asset, FIELDS(length, path, channels, frequency))

private:
    bool Check(size_t count, int channels, int frequency);
    SampleFormat format_ = SampleFormat::None;
    std::vector<float> floats_;
    std::vector<int16_t> ints_;
};

}  // namespace tabby

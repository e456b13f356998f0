/*
 * Holds decoded samples in one of two lists, float or 16-bit, with format_ telling which is in
 * use. Both setters validate first and then empty the other list.
 */
#include "engine/audio/audio_clip.h"

#include "engine/core/log.h"

namespace tabby {

// Writes the clip's fields only once the input has passed: 88200 samples in 2 channels at 44100
// give a length of 1 second.
bool AudioClip::Check(size_t count, int ch, int rate) {
    if ((ch != 1 && ch != 2) || rate <= 0 || count % size_t(ch) != 0) {
        LogError("AudioClip '" + name() + "': samples need 1 or 2 channels, a positive rate and whole frames");
        return false;
    }
    channels = ch;
    frequency = rate;
    length = float(double(count / size_t(ch)) / rate);
    return true;
}

bool AudioClip::SetData(std::vector<float> samples, int ch, int rate) {
    if (!Check(samples.size(), ch, rate)) return false;
    floats_ = std::move(samples);
    ints_.clear();
    format_ = SampleFormat::Float32;
    return true;
}

bool AudioClip::SetData(std::vector<int16_t> samples, int ch, int rate) {
    if (!Check(samples.size(), ch, rate)) return false;
    ints_ = std::move(samples);
    floats_.clear();
    format_ = SampleFormat::Int16;
    return true;
}

// Without sample data this is 0, even when `length` was set by content.
int64_t AudioClip::frames() const {
    size_t n = format_ == SampleFormat::Float32 ? floats_.size() : ints_.size();
    return channels > 0 ? int64_t(n / size_t(channels)) : 0;
}

}  // namespace tabby

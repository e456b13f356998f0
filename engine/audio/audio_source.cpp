/*
 * Keeps the playback state of one main clip and a list of one-shots, without producing sound
 * itself. The control methods set flags and positions, and Advance moves them on once per frame
 * when the AudioSystem calls it. Pause and pitch act on the main clip and the one-shots alike. The
 * source registers with its world's system in Awake and leaves it in OnDestroy.
 */
#include "engine/audio/audio_source.h"

#include <algorithm>
#include <cmath>

#include "engine/audio/audio_system.h"
#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/world.h"

namespace tabby {

int64_t AudioSource::CurrentFrame() const {
    World* w = gameObject()->world();
    return w ? w->clock().frameCount : 0;
}

void AudioSource::Play() {
    if (!isActiveAndEnabled()) {
        LogWarning("AudioSource '" + name() + "': cannot play a disabled audio source");
        return;
    }
    paused_ = false;
    position_ = 0;
    // Without a clip the source is left not playing, and no warning is logged.
    playing_ = bool(clip);
    // Advance skips a clip in the frame it started, so that frame's time, which passed before the
    // start, is not counted.
    startFrame_ = CurrentFrame();
}

void AudioSource::Pause() {
    // An idle source cannot be paused, so a clip started later is not held by an earlier Pause.
    if (playing_ || !oneShots_.empty()) paused_ = true;
}

void AudioSource::UnPause() { paused_ = false; }

void AudioSource::Stop() {
    playing_ = false;
    paused_ = false;
    position_ = 0;
    oneShots_.clear();
}

void AudioSource::PlayOneShot(AudioClip* c, float volumeScale) {
    if (!c) return;
    if (!isActiveAndEnabled()) {
        LogWarning("AudioSource '" + name() + "': cannot play a disabled audio source");
        return;
    }
    oneShots_.push_back(OneShot{Ref<AudioClip>(c), 0, volumeScale, CurrentFrame()});
}

bool AudioSource::isPlaying() const { return !paused_ && (playing_ || !oneShots_.empty()); }

void AudioSource::setTime(float seconds) {
    float len = clip ? clip->length : 0;
    // A non-finite time counts as 0, and with no clip the range is empty, so the position becomes
    // 0.
    position_ = std::clamp(double(std::isfinite(seconds) ? seconds : 0), 0.0, double(std::max(0.0f, len)));
}

void AudioSource::Advance(double seconds, int64_t frame) {
    if (paused_) return;
    const double speed = pitch > 0 ? double(pitch) : 0;
    if (playing_) {
        if (!clip) {
            Stop();
        } else if (startFrame_ != frame) {
            position_ += seconds * speed;
            double len = clip->length;
            // The small tolerance ends a clip whose summed steps land just short of its length.
            if (position_ + 1e-7 >= len) {
                if (loop && len > 0) {
                    // Keeps the overshoot so loops stay in time: 2.5 in a clip of 2 seconds goes
                    // on at 0.5. The length test keeps an empty clip from dividing by zero.
                    position_ = std::fmod(position_, len);
                    // The remainder may itself lie within the tolerance of the end, which would
                    // wrap again next frame.
                    if (position_ + 1e-7 >= len) position_ = 0;
                } else {
                    playing_ = false;
                    position_ = 0;
                }
            }
        }
    }
    // Finished one-shots are dropped by moving the others down in order; the w != i test avoids
    // moving an entry onto itself.
    size_t w = 0;
    for (size_t i = 0; i < oneShots_.size(); ++i) {
        OneShot& s = oneShots_[i];
        if (!s.clip) continue;
        if (s.startFrame != frame) s.position += seconds * speed;
        if (s.position + 1e-7 >= s.clip->length) continue;
        if (w != i) oneShots_[w] = std::move(s);
        ++w;
    }
    oneShots_.resize(w);
}

void AudioSource::Awake() {
    if (auto* sys = AudioSystem::Of(gameObject()->world())) sys->Register(this);
}

void AudioSource::OnEnable() {
    if (playOnAwake && clip) Play();
}

void AudioSource::OnDisable() { Stop(); }

void AudioSource::OnDestroy() {
    // The system keeps a plain pointer, so the source must leave its list before it is gone.
    if (auto* sys = AudioSystem::Of(gameObject()->world())) sys->Unregister(this);
}

}  // namespace tabby

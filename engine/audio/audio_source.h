// AudioSource: plays clips on an object. Headless, a source keeps its playing state and its
// position in the clip; the AudioSystem advances it by the real frame time times `pitch`
// (sound is not slowed by the time scale, so music goes on in a paused dialog), a clip that
// reaches its end stops unless `loop` is set, and the device backend mixes what is playing.
//
// Play() starts the clip from its beginning (restarting it when it plays already). Pause()
// holds the position; UnPause() goes on from it. Stop() ends playback and one-shots. A muted
// source plays on in silence. Disabling the component or deactivating its object stops it;
// with playOnAwake set, it plays each time it becomes enabled and active.
#pragma once
#include <vector>

#include "engine/audio/audio_clip.h"
#include "engine/core/component.h"

namespace tabby {

class AudioSource : public Behaviour {
public:
    Ref<AudioClip> clip;
    float volume = 1;  // 0..1
    float pitch = 1;   // playback speed; 0 or less holds still
    bool loop = false;
    bool mute = false;
    bool playOnAwake = true;

    void Play();
    void Pause();
    void UnPause();
    void Stop();
    // Plays `c` once beside the main clip, at volume x volumeScale, without interrupting it.
    void PlayOneShot(AudioClip* c, float volumeScale = 1);
    // The main clip or a one-shot is sounding (false while paused).
    bool isPlaying() const;
    bool isPaused() const { return paused_; }
    // Position in the main clip, seconds; setting it clamps to the clip.
    float time() const { return float(position_); }
    void setTime(float seconds);

    struct OneShot {
        Ref<AudioClip> clip;
        double position = 0;
        float volumeScale = 1;
        int64_t startFrame = 0;
    };
    const std::vector<OneShot>& oneShots() const { return oneShots_; }
    bool mainPlaying() const { return playing_; }

    // Moves playback on by `seconds` of real time (called by the AudioSystem).
    void Advance(double seconds, int64_t frame);

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

    TABBY_COMPONENT_OF(AudioSource, Behaviour,
                       FIELDS(clip, volume, pitch, loop, mute, playOnAwake) METHODS(Play, Pause, UnPause, Stop))

private:
    int64_t CurrentFrame() const;
    bool playing_ = false;
    bool paused_ = false;
    double position_ = 0;
    int64_t startFrame_ = -1;  // a clip started in a frame first moves in the next one
    std::vector<OneShot> oneShots_;
};

}  // namespace tabby

// SoundManager_Script: the one sound manager. A persistent object, made with the first scene
// and kept across scene loads; the first one made becomes `_instance` and a later duplicate
// destroys its own object. It plays the menu and gameplay music, the short effects, the
// level result jingles and the rain loop, and applies and stores the two volume settings.
//
// Channels are the audio sources of the manager's child objects:
//   child 0  music        (playMusic_Sound, gp_Sound_Stop/Resume, set_AudioListinerMusic, changeMusic_Vol)
//   child 2  effects      one source: a new effect cuts the one playing (clicks, blast, death, ...)
//   child 3  level result (levelFail_Or_CompleteSound, Stop_levelFail_Or_CompleteSound)
//   child 4  rain         (playRainMusic_Sound)
// Child 1 is not used. A missing channel is a content error: the call logs it and does nothing.
//
// Volumes: "savedVolume" (overall output volume) and "savedMusicVolume" (music channel). The
// menu hands its two settings sliders over with UseSliders on every menu start; moving a slider
// applies and stores the value at once. Starting music resets the music channel to 0.9, so the
// menu applies the stored music volume after it starts the menu music.
//
// Other code reaches the manager through `_instance` and skips the sound when it is empty;
// SoundManager_Script::Click() is the button click every handler plays.
#pragma once
#include "engine/audio/audio_clip.h"
#include "engine/audio/audio_source.h"
#include "engine/core/component.h"
#include "engine/core/single_instance.h"
#include "engine/ui/rect_transform.h"  // slider.h names RectTransform fields without its definition
#include "engine/ui/slider.h"

namespace tabby::game {

class SoundManager_Script : public Behaviour {
public:
    static inline SingleInstance<SoundManager_Script> _instance;  // the shared instance

    // Channel child indices and the music volume every music start applies.
    static constexpr int kMusicChannel = 0;
    static constexpr int kEffectsChannel = 2;
    static constexpr int kResultChannel = 3;
    static constexpr int kRainChannel = 4;
    static constexpr float kMusicStartVolume = 0.9f;

    Ref<Slider> volumeSilder;  // overall volume slider of the menu's settings (handed over)
    Ref<Slider> musicSilder;   // music volume slider of the menu's settings (handed over)
    Ref<AudioClip> mmSound;    // menu music
    Ref<AudioClip> gpSound;    // gameplay music
    Ref<AudioClip> buttonClick;
    Ref<AudioClip> levelFail;
    Ref<AudioClip> levelComplete;
    Ref<AudioClip> blastsound;
    Ref<AudioClip> slidingsound;
    Ref<AudioClip> deathsound;
    Ref<AudioClip> cashCollectSound;
    Ref<AudioClip> whoosh;
    Ref<AudioClip> doorSound;  // kept for content; no operation plays it
    Ref<AudioClip> rainSound;  // rain loop

    //---- Settings
    // Overall output volume = the volume slider's value; stored under "savedVolume".
    void changeVolume();
    // Music channel volume = the music slider's value; stored under "savedMusicVolume".
    void changeMusic_Vol();
    // Overall output volume = temp, and the volume slider moved to it.
    void set_AudioListinerVolume(float temp);
    // Music channel volume = temp (the slider is not moved).
    void set_AudioListinerMusic(float temp);
    // Takes the settings sliders (either may be null): the fields are set and moving a slider
    // runs changeVolume / changeMusic_Vol. Listeners on sliders handed over before are removed.
    void UseSliders(Slider* volume, Slider* music);

    //---- Music
    // Music channel: clip temp, play, then volume 0.9.
    void playMusic_Sound(AudioClip* temp);
    void gp_Sound_Stop();
    // Plays the music channel again, from its start.
    void gp_Sound_Resume();

    //---- Effects (each cuts the effect playing)
    void buttonClickSound();
    void BladtSoundEffect();
    void DeathSoundEffect();
    void slidingClickSound();
    void cashAddupSound();
    void WhooshSound();

    //---- Level result and rain
    void levelFail_Or_CompleteSound(AudioClip* temp);
    void Stop_levelFail_Or_CompleteSound();
    // Rain channel: clip rainSound at volume 1; playback is neither started nor stopped.
    void playRainMusic_Sound();

    // The click of a button handler on the shared manager; nothing when there is none.
    static void Click();
    // The audio source of channel `childIndex`, or null (with an error line) when missing.
    AudioSource* channel(int childIndex);

    void Awake() override;
    void OnDestroy() override;

    TABBY_COMPONENT(SoundManager_Script,
                    FIELDS(volumeSilder, musicSilder, mmSound, gpSound, buttonClick, levelFail, levelComplete,
                           blastsound, slidingsound, deathsound, cashCollectSound, whoosh, doorSound, rainSound)
                        METHODS(changeVolume, changeMusic_Vol, set_AudioListinerVolume, set_AudioListinerMusic,
                                playMusic_Sound, gp_Sound_Stop, gp_Sound_Resume, buttonClickSound, BladtSoundEffect,
                                DeathSoundEffect, slidingClickSound, cashAddupSound, WhooshSound,
                                levelFail_Or_CompleteSound, Stop_levelFail_Or_CompleteSound, playRainMusic_Sound))

private:
    void playEffect(const Ref<AudioClip>& clip);
    void dropSliderListeners();

    Ref<Slider> listenedVolume_;
    Ref<Slider> listenedMusic_;
    int volumeListener_ = 0;
    int musicListener_ = 0;
};

}  // namespace tabby::game

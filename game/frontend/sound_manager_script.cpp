/*
 * Plays music, effects and result sounds through audio sources on child objects, and keeps the
 * volume settings. Each call looks its source up by child index through channel(), and a missing
 * one is logged and skipped. UseSliders ties the menu's sliders to changeVolume and
 * changeMusic_Vol, which apply a new value and store it.
 */
#include "game/frontend/sound_manager_script.h"

#include <string>

#include "engine/audio/audio_listener.h"
#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/world.h"
#include "engine/prefs/prefs.h"
#include "game/core/pref_keys.h"

namespace tabby::game {

void SoundManager_Script::Awake() { _instance.Claim(this); }

void SoundManager_Script::OnDestroy() { dropSliderListeners(); }

// Channels are identified by child order alone, so reordering the children sends sounds to the
// wrong source. Callers must check for null.
AudioSource* SoundManager_Script::channel(int childIndex) {
    Transform* t = transform();
    AudioSource* source = nullptr;
    if (childIndex >= 0 && childIndex < t->childCount())
        source = t->GetChild(childIndex)->gameObject()->GetComponent<AudioSource>();
    if (!source)
        LogError("SoundManager_Script: " + name() + " has no audio source on child " + std::to_string(childIndex));
    return source;
}

//---- Settings

void SoundManager_Script::changeVolume() {
    Slider* s = volumeSilder.get();
    if (!s) return;
    AudioListener::SetVolume(s->value);
    Prefs::SetFloat(PrefKeys::SavedVolume, s->value);
}

void SoundManager_Script::changeMusic_Vol() {
    Slider* s = musicSilder.get();
    if (!s) return;
    // The preference is written even when the music source is missing, so the player's choice is
    // kept.
    if (AudioSource* music = channel(kMusicChannel)) music->volume = s->value;
    Prefs::SetFloat(PrefKeys::SavedMusicVolume, s->value);
}

void SoundManager_Script::set_AudioListinerVolume(float temp) {
    AudioListener::SetVolume(temp);
    if (Slider* s = volumeSilder.get()) s->SetValue(temp);
}

// Changes only what is heard: neither the music slider nor the stored preference is touched here.
void SoundManager_Script::set_AudioListinerMusic(float temp) {
    if (AudioSource* music = channel(kMusicChannel)) music->volume = temp;
}

// Listeners are removed from the sliders they were added to, which are remembered apart from the
// current slider fields. Either reference may be empty, for instance when the menu scene has gone.
void SoundManager_Script::dropSliderListeners() {
    if (Slider* s = listenedVolume_.get()) s->RemoveValueListener(volumeListener_);
    if (Slider* s = listenedMusic_.get()) s->RemoveValueListener(musicListener_);
    listenedVolume_ = nullptr;
    listenedMusic_ = nullptr;
}

void SoundManager_Script::UseSliders(Slider* volume, Slider* music) {
    // Old listeners go first, so handing over the same sliders twice does not leave two listeners
    // on each. A null argument leaves that volume without a slider, and its change method then
    // returns without storing anything.
    dropSliderListeners();
    volumeSilder = Ref<Slider>(volume);
    musicSilder = Ref<Slider>(music);
    // The sliders belong to the menu scene and this manager outlives it: the listeners hold a
    // reference that reads as empty once the manager is gone.
    Ref<SoundManager_Script> self(this);
    if (volume) {
        listenedVolume_ = Ref<Slider>(volume);
        volumeListener_ = volume->AddValueListener([self](float) {
            if (self) self->changeVolume();
        });
    }
    if (music) {
        listenedMusic_ = Ref<Slider>(music);
        musicListener_ = music->AddValueListener([self](float) {
            if (self) self->changeMusic_Vol();
        });
    }
}

//---- Music

void SoundManager_Script::playMusic_Sound(AudioClip* temp) {
    AudioSource* music = channel(kMusicChannel);
    if (!music) return;
    music->clip = Ref<AudioClip>(temp);
    music->Play();
    // Every new track resets the volume to the starting level, so a stored music volume has to be
    // applied after this call, not before it.
    music->volume = kMusicStartVolume;
}

void SoundManager_Script::gp_Sound_Stop() {
    if (AudioSource* music = channel(kMusicChannel)) music->Stop();
}

void SoundManager_Script::gp_Sound_Resume() {
    // Plays whatever clip the channel last received, so playMusic_Sound must have set one.
    if (AudioSource* music = channel(kMusicChannel)) music->Play();
}

//---- Effects

void SoundManager_Script::playEffect(const Ref<AudioClip>& clip) {
    // Effects share one source, so a new effect replaces the clip of the one before it.
    AudioSource* effects = channel(kEffectsChannel);
    if (!effects) return;
    effects->clip = clip;
    effects->Play();
}

void SoundManager_Script::buttonClickSound() { playEffect(buttonClick); }
void SoundManager_Script::BladtSoundEffect() { playEffect(blastsound); }
void SoundManager_Script::DeathSoundEffect() { playEffect(deathsound); }
void SoundManager_Script::slidingClickSound() { playEffect(slidingsound); }
void SoundManager_Script::cashAddupSound() { playEffect(cashCollectSound); }
void SoundManager_Script::WhooshSound() { playEffect(whoosh); }

void SoundManager_Script::Click() {
    // Goes through the shared instance, so a click while no manager exists is silently dropped.
    if (SoundManager_Script* sm = _instance.get()) sm->buttonClickSound();
}

//---- Level result and rain

void SoundManager_Script::levelFail_Or_CompleteSound(AudioClip* temp) {
    AudioSource* result = channel(kResultChannel);
    if (!result) return;
    result->clip = Ref<AudioClip>(temp);
    result->Play();
}

void SoundManager_Script::Stop_levelFail_Or_CompleteSound() {
    if (AudioSource* result = channel(kResultChannel)) result->Stop();
}

void SoundManager_Script::playRainMusic_Sound() {
    AudioSource* rain = channel(kRainChannel);
    if (!rain) return;
    rain->clip = rainSound;
    rain->volume = 1;
}

}  // namespace tabby::game

/*
 * Advances a world's registered audio sources in the late frame and rebuilds the list of voices
 * from them. Sources add and remove themselves, and the list does not own them.
 */
#include "engine/audio/audio_system.h"

#include <algorithm>

#include "engine/audio/audio_listener.h"
#include "engine/audio/audio_source.h"
#include "engine/core/game_object.h"

namespace tabby {

AudioSystem::AudioSystem() : world_(World::Current()) {}

AudioSystem* AudioSystem::Of(World* world) {
    if (!world) return nullptr;
    // Reuses the world's existing system, so its sources share one list.
    if (auto* s = world->FindSystem<AudioSystem>()) return s;
    return world->AddSystem(std::make_unique<AudioSystem>(*world));
}

void AudioSystem::Register(AudioSource* s) {
    // Registering a source twice keeps one entry, so it is not advanced twice a frame.
    if (std::find(sources_.begin(), sources_.end(), s) == sources_.end()) sources_.push_back(s);
}

void AudioSystem::Unregister(AudioSource* s) {
    sources_.erase(std::remove(sources_.begin(), sources_.end(), s), sources_.end());
}

void AudioSystem::OnLateFrame() {
    const Clock& c = world_->clock();
    const float out = AudioListener::GetVolume();
    voices_.clear();
    for (AudioSource* s : sources_) {
        if (!s->isActiveAndEnabled()) continue;
        // Advancing comes before the test, so a clip that ends in this frame is no longer listed.
        s->Advance(c.unscaledDeltaTime, c.frameCount);
        if (!s->isPlaying()) continue;
        // A muted source keeps its voices at volume 0, so its position still moves on.
        const float base = s->mute ? 0 : Clamp01(s->volume) * out;
        const Vec3 where = s->transform()->position();
        if (s->mainPlaying() && s->clip)
            voices_.push_back({s, s->clip.get(), base, s->pitch, s->time(), s->loop, false, where});
        for (auto& o : s->oneShots())
            if (o.clip)
                voices_.push_back({s, o.clip.get(), base * o.volumeScale, s->pitch, o.position, false, true, where});
    }
}

}  // namespace tabby

// AudioSystem: the world system that advances every audio source by the real frame time (in
// step 8 of the frame) and lists what is sounding, for the device backend to mix.
#pragma once
#include <vector>

#include "engine/core/world.h"

namespace tabby {

class AudioSource;
class AudioClip;

// One sounding clip: the main clip of a source or one of its one-shots.
struct AudioVoice {
    const AudioSource* source = nullptr;
    const AudioClip* clip = nullptr;
    float volume = 0;  // source volume x one-shot scale x output volume; 0 when muted
    float pitch = 1;
    double position = 0;  // seconds into the clip
    bool loop = false;
    bool oneShot = false;
    Vec3 worldPosition{0, 0, 0};
};

class AudioSystem : public WorldSystem {
public:
    AudioSystem();  // for World::GetSystem: binds to the current world
    explicit AudioSystem(World& world) : world_(&world) {}

    // The system of `world`, made on first use (null for a null world).
    static AudioSystem* Of(World* world);

    void Register(AudioSource* s);
    void Unregister(AudioSource* s);
    void OnLateFrame() override;

    // What sounds after the last frame (rebuilt each frame without allocating).
    const std::vector<AudioVoice>& voices() const { return voices_; }
    size_t sourceCount() const { return sources_.size(); }

private:
    World* world_;
    std::vector<AudioSource*> sources_;
    std::vector<AudioVoice> voices_;
};

}  // namespace tabby

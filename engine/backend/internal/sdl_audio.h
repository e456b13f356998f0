// SdlAudio: plays the engine's audio voices through the SDL audio device. Each frame the main
// thread hands the device thread a snapshot of what plays (clip, volume, pitch, position); the
// device thread mixes it, keeping its own play position while it stays close to the engine's.
// Clips are read from their WAV files on first use. Without an audio device the game runs
// silent and says so once.
#pragma once
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

namespace tabby {

class World;
class AudioClip;

class SdlAudio {
public:
    explicit SdlAudio(std::string contentDir) : contentDir_(std::move(contentDir)) {}
    ~SdlAudio();
    bool Open();
    bool isOpen() const { return device_ != 0; }
    // Stops the device calling the mixer (waits for a call under way), leaving it open.
    void Silence();
    // Main thread, once per frame after the world's step.
    void Update(World& world);
    // Holds the device (silence, positions kept) while the game is in the background.
    void SetPaused(bool paused);

    struct Pcm {
        std::vector<float> samples;  // stereo, interleaved, at the device rate
    };

private:
    struct Voice {
        const void* key = nullptr;
        std::shared_ptr<const Pcm> pcm;
        float volume = 1;
        float pitch = 1;
        double frame = 0;  // position in device frames
        bool loop = false;
    };
    static void Callback(void* self, unsigned char* stream, int len);
    void Mix(float* out, int frames);
    std::shared_ptr<const Pcm> PcmFor(const AudioClip* clip);

    std::string contentDir_;
    unsigned device_ = 0;
    int rate_ = 44100;
    std::mutex mutex_;
    std::vector<Voice> playing_;  // guarded by mutex_: what the device thread mixes
    std::vector<Voice> next_;     // main thread's scratch
    std::map<const AudioClip*, std::shared_ptr<const Pcm>> cache_;
};

}  // namespace tabby

/*
 * Plays the engine's audio voices through an SDL output device. Each update turns the voices into
 * a list of stereo samples at the device rate with a position, and swaps it in for the list being
 * played. SDL's audio thread then mixes from that list whenever the device wants more sound, so a
 * mutex guards the list on both sides. Converted clips are cached, and the device must be open
 * before an update does anything.
 */
#include "engine/backend/internal/sdl_audio.h"

#include <SDL2/SDL.h>

#include <algorithm>
#include <cmath>

#include "engine/audio/audio_clip.h"
#include "engine/audio/audio_system.h"
#include "engine/core/log.h"
#include "engine/core/world.h"

namespace tabby {

// Closing the device waits for a running callback to finish, so none can touch the members once
// they are destroyed.
SdlAudio::~SdlAudio() {
    if (device_) SDL_CloseAudioDevice(device_);
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

void SdlAudio::Silence() {
    if (device_) SDL_PauseAudioDevice(device_, 1);
}

bool SdlAudio::Open() {
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        Log(std::string("no audio device (") + SDL_GetError() + "): the game runs silent");
        return false;
    }
    SDL_AudioSpec want{}, have{};
    want.freq = 44100;
    want.format = AUDIO_F32SYS;
    want.channels = 2;
    want.samples = 1024;
    want.callback = &SdlAudio::Callback;
    // The callback gets this raw pointer, so the object must stay at its address while the device
    // is open.
    want.userdata = this;
    // The final 0 allows no changes to the wanted format: SDL converts where the hardware differs,
    // so `Callback` can rely on stereo floats.
    device_ = SDL_OpenAudioDevice(nullptr, 0, &want, &have, 0);
    if (!device_) {
        Log(std::string("no audio device (") + SDL_GetError() + "): the game runs silent");
        return false;
    }
    rate_ = have.freq;
    // SDL opens devices paused; sound starts only with this call.
    SDL_PauseAudioDevice(device_, 0);
    return true;
}

void SdlAudio::SetPaused(bool paused) {
    if (device_) SDL_PauseAudioDevice(device_, paused ? 1 : 0);
}

// Converts a clip once and keeps the result under its pointer, so later changes to the clip's
// samples are not heard. A file that cannot be read is cached as empty samples: it is warned about
// once, and `Mix` skips it.
std::shared_ptr<const SdlAudio::Pcm> SdlAudio::PcmFor(const AudioClip* clip) {
    auto it = cache_.find(clip);
    if (it != cache_.end()) return it->second;
    auto pcm = std::make_shared<Pcm>();
    int channels = std::max(1, clip->channels), freq = std::max(1, clip->frequency);
    std::vector<float> src;
    if (clip->format() == SampleFormat::Float32) {
        src = clip->floatSamples();
    } else if (clip->format() == SampleFormat::Int16) {
        for (int16_t s : clip->int16Samples()) src.push_back(s / 32768.0f);
    } else if (!clip->path.empty()) {
        std::string file = contentDir_ + "/" + clip->path;
        SDL_AudioSpec spec{};
        Uint8* buf = nullptr;
        Uint32 len = 0;
        if (SDL_LoadWAV(file.c_str(), &spec, &buf, &len)) {
            SDL_AudioCVT cvt;
            SDL_BuildAudioCVT(&cvt, spec.format, spec.channels, spec.freq, AUDIO_F32SYS, 2, rate_);
            // SDL converts in place, so the buffer needs room for the largest intermediate size,
            // `len_mult` times the input.
            std::vector<Uint8> work(size_t(len) * std::max(1, cvt.len_mult));
            std::copy(buf, buf + len, work.begin());
            cvt.buf = work.data();
            cvt.len = int(len);
            if (cvt.needed) SDL_ConvertAudio(&cvt);
            const float* f = reinterpret_cast<const float*>(work.data());
            pcm->samples.assign(f, f + (cvt.needed ? cvt.len_cvt : int(len)) / int(sizeof(float)));
            SDL_FreeWAV(buf);
            return cache_.emplace(clip, pcm).first->second;
        }
        LogWarning("sound " + clip->name() + ": cannot read " + file + " (" + SDL_GetError() + ")");
    }
    // Resample the clip's own samples to stereo at the device rate (nearest frame).
    if (!src.empty()) {
        // A mono clip of 1000 frames at 22050 Hz becomes 2000 frames at 44100, and output frame
        // 1999 reads input frame 999. Mono is copied to both sides; beyond two channels only the
        // first two are used.
        int64_t inFrames = int64_t(src.size()) / channels;
        int64_t outFrames = inFrames * rate_ / freq;
        pcm->samples.resize(size_t(outFrames) * 2);
        for (int64_t i = 0; i < outFrames; ++i) {
            int64_t j = std::min(inFrames - 1, i * freq / rate_);
            float l = src[size_t(j * channels)];
            float r = channels > 1 ? src[size_t(j * channels + 1)] : l;
            pcm->samples[size_t(i * 2)] = l;
            pcm->samples[size_t(i * 2 + 1)] = r;
        }
    }
    return cache_.emplace(clip, pcm).first->second;
}

// Without an AudioSystem the new list stays empty, so the swap stops all sound.
void SdlAudio::Update(World& world) {
    if (!device_) return;
    auto* sys = world.FindSystem<AudioSystem>();
    next_.clear();
    if (sys)
        for (const AudioVoice& v : sys->voices()) {
            if (!v.clip || v.volume <= 0) continue;
            Voice out;
            out.key = v.oneShot ? static_cast<const void*>(v.clip) : static_cast<const void*>(v.source);
            // Clips are loaded and converted before the lock is taken, so a slow file does not
            // hold up the audio thread.
            out.pcm = PcmFor(v.clip);
            out.volume = v.volume;
            out.pitch = v.pitch;
            out.frame = v.position * rate_;
            out.loop = v.loop;
            next_.push_back(std::move(out));
        }
    // At 44100 Hz the window below is 6615 frames; a larger jump, such as a seek, takes the
    // engine's position.
    std::lock_guard lock(mutex_);
    // Keep the device's own position while it is close to the engine's (no clicks each frame).
    for (auto& n : next_)
        for (auto& p : playing_)
            if (p.key == n.key && p.pcm == n.pcm && std::fabs(p.frame - n.frame) < 0.15 * rate_) n.frame = p.frame;
    // The old voices stay in `next_` until the following update clears it, so their samples are
    // released outside the lock.
    playing_.swap(next_);
}

void SdlAudio::Callback(void* self, unsigned char* stream, int len) {
    auto* a = static_cast<SdlAudio*>(self);
    float* out = reinterpret_cast<float*>(stream);
    int frames = len / int(2 * sizeof(float));
    // `Mix` adds to the buffer, so it has to start as silence.
    std::fill(out, out + frames * 2, 0.0f);
    std::lock_guard lock(a->mutex_);
    a->Mix(out, frames);
}

// The caller must hold the mutex, since positions advance here. The position is cut to a whole
// frame without interpolation, so a pitch of 2 plays every second frame.
void SdlAudio::Mix(float* out, int frames) {
    for (auto& v : playing_) {
        if (!v.pcm || v.pcm->samples.empty()) continue;
        const auto& s = v.pcm->samples;
        int64_t total = int64_t(s.size() / 2);
        for (int i = 0; i < frames; ++i) {
            int64_t f = int64_t(v.frame);
            if (f >= total) {
                if (!v.loop) break;
                // The remainder keeps the fraction: with 1000 frames, position 1000.5 continues at
                // 0.5, so the loop does not drift.
                v.frame = std::fmod(v.frame, double(total));
                f = int64_t(v.frame);
            }
            out[i * 2] += s[size_t(f * 2)] * v.volume;
            out[i * 2 + 1] += s[size_t(f * 2 + 1)] * v.volume;
            v.frame += v.pitch;
        }
    }
    // Clamped only after all voices are summed, because several loud ones together can pass the
    // range.
    for (int i = 0; i < frames * 2; ++i) out[i] = std::clamp(out[i], -1.0f, 1.0f);
}

}  // namespace tabby

// ParticleSystem: a headless particle effect. Particles are points with a position, a
// velocity and a lifetime, emitted from the object's position upwards in a cone, so a
// billboard renderer can draw them later.
//
// Playing: emits `emissionRate` particles per second (and `burstCount` at once when it starts),
// both times emissionScale (the quality level's share of particles; a burst keeps at least one),
// for `duration` seconds, again and again when `looping`; a non-looping effect stops playing
// when its last particle has died. Stop() ends emission and lets the particles live out
// (clear = true removes them). Particles age by the game delta times simulationSpeed.
// Simulate(t) fast-forwards by t seconds and leaves the effect paused, as engines do; Play()
// goes on from there. Play/Stop/Simulate with withChildren also drive the effects below.
// Deactivating the object clears the effect; with playOnAwake it plays when it becomes
// enabled and active.
#pragma once
#include <cstdint>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/enabled_registry.h"

namespace tabby {

struct Particle {
    Vec3 position{0, 0, 0};
    Vec3 velocity{0, 0, 0};
    float age = 0;
    float lifetime = 1;
};

class ParticleSystem : public Behaviour {
public:
    float duration = 5;
    bool looping = true;
    bool playOnAwake = true;
    float emissionRate = 10;  // particles per second while emitting
    int burstCount = 0;       // emitted at once when playback starts
    int maxParticles = 1000;
    float startLifetime = 5;
    float startSpeed = 5;
    float startSize = 1;
    Color startColor = Color::White();
    float coneAngle = 25;  // degrees around the object's up direction
    float gravity = 0;     // units per second squared, downwards
    float simulationSpeed = 1;
    // Share of the authored particles every effect emits (0 to 1), process-wide; the quality
    // level sets it.
    static inline float emissionScale = 1;

    void Play(bool withChildren = true);
    void Stop(bool withChildren = true, bool clear = false);
    void Pause(bool withChildren = true);
    void Clear(bool withChildren = true);
    // Advances by t seconds (from the start when restart) and pauses.
    void Simulate(float t, bool withChildren = true, bool restart = true);
    // Emits `count` particles now (whether playing or not).
    void Emit(int count);

    bool isPlaying() const { return state_ == State::Playing; }
    bool isPaused() const { return state_ == State::Paused; }
    bool isStopped() const { return state_ == State::Stopped; }
    bool isEmitting() const { return state_ == State::Playing && (looping || time_ < duration); }
    // Emitting or any particle alive.
    bool IsAlive() const { return isEmitting() || !particles_.empty(); }
    float time() const { return float(time_); }
    int particleCount() const { return int(particles_.size()); }
    const std::vector<Particle>& particles() const { return particles_; }
    int64_t emittedTotal() const { return emitted_; }

    void Update() override;
    void OnEnable() override;
    void OnDisable() override;

    TABBY_COMPONENT_OF(ParticleSystem, Behaviour,
                       FIELDS(duration, looping, playOnAwake, emissionRate, burstCount, maxParticles, startLifetime,
                              startSpeed, startSize, startColor, coneAngle, gravity, simulationSpeed))

private:
    enum class State { Stopped, Playing, Paused };
    std::vector<ParticleSystem*> Targets(bool withChildren) const;
    void PlaySelf();
    void Advance(float dt);
    float Random01();

    State state_ = State::Stopped;
    double time_ = 0;
    double emitCarry_ = 0;
    int64_t emitted_ = 0;
    uint32_t rng_ = 0;
    std::vector<Particle> particles_;
};

// The enabled and active particle effects of a world, for drawing.
using ParticleRegistry = EnabledRegistry<ParticleSystem>;

}  // namespace tabby

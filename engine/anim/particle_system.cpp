/*
 * Runs a particle effect as a small state machine around one list of live particles. The public
 * controls gather their target effects and change the state of each; Update and Simulate both feed
 * time to Advance, which ages and moves particles first, then emits new ones. Stopped effects
 * still advance until their particles have died, while paused ones stand still. A start from
 * Stopped resets the cycle time and the emission carry, so stopping itself leaves both untouched.
 */
#include "engine/anim/particle_system.h"

#include <algorithm>
#include <cmath>

#include "engine/core/clock.h"
#include "engine/core/game_object.h"

namespace tabby {

namespace {
constexpr float kMaxSimulateStep = 0.02f;  // Simulate splits long spans into steps of this
constexpr double kTimeEpsilon = 1e-5;
}  // namespace

// Lists the effects a control call acts on. This effect is put in front when the search does not
// return it, so it is part of the result either way.
std::vector<ParticleSystem*> ParticleSystem::Targets(bool withChildren) const {
    if (!withChildren) return {const_cast<ParticleSystem*>(this)};
    auto all = gameObject()->GetComponentsInChildren<ParticleSystem>(true);
    if (std::find(all.begin(), all.end(), this) == all.end())
        all.insert(all.begin(), const_cast<ParticleSystem*>(this));
    return all;
}

namespace {
// The share of authored particles emitted (bursts keep at least one).
int ScaledBurst(int burst) {
    // Rounds up, so a burst of 10 at scale 0.25 gives 3 and a burst of 1 at 0.1 still gives 1; a
    // scale of 0 turns bursts off.
    if (burst <= 0) return 0;
    const float scale = ParticleSystem::emissionScale;
    return scale <= 0 ? 0 : std::max(1, int(std::ceil(float(burst) * scale)));
}
}  // namespace

void ParticleSystem::PlaySelf() {
    if (state_ == State::Playing) return;
    // Only a start from Stopped begins a new cycle with its burst. Particles still living from an
    // earlier run are kept and count towards maxParticles.
    if (state_ == State::Stopped) {
        time_ = 0;
        emitCarry_ = 0;
        state_ = State::Playing;
        Emit(ScaledBurst(burstCount));
        return;
    }
    state_ = State::Playing;  // from paused: go on
}

void ParticleSystem::Play(bool withChildren) {
    for (auto* p : Targets(withChildren)) p->PlaySelf();
}

void ParticleSystem::Stop(bool withChildren, bool clear) {
    for (auto* p : Targets(withChildren)) {
        p->state_ = State::Stopped;
        if (clear) p->particles_.clear();
    }
}

void ParticleSystem::Pause(bool withChildren) {
    for (auto* p : Targets(withChildren))
        if (p->state_ == State::Playing) p->state_ = State::Paused;
}

void ParticleSystem::Clear(bool withChildren) {
    for (auto* p : Targets(withChildren)) p->particles_.clear();
}

// The time t is fed to Advance directly, without simulationSpeed. A negative or non-finite t
// counts as 0, which with restart leaves just the opening burst.
void ParticleSystem::Simulate(float t, bool withChildren, bool restart) {
    if (!std::isfinite(t) || t < 0) t = 0;
    for (auto* p : Targets(withChildren)) {
        if (restart) {
            p->particles_.clear();
            // Stopped makes PlaySelf below reset the time and emit the burst again, as a real
            // start does.
            p->state_ = State::Stopped;
        }
        if (p->state_ != State::Playing) {
            State before = p->state_;
            p->PlaySelf();
            if (before == State::Paused) p->state_ = State::Playing;
        }
        float left = t;
        // Short steps let particles be born and age along the way: 0.05 seconds run as 0.02, 0.02
        // and 0.01.
        while (left > 0) {
            float step = std::min(left, kMaxSimulateStep);
            p->Advance(step);
            left -= step;
        }
        // A non-looping effect that ended during the run stays Stopped instead of becoming Paused.
        if (p->state_ == State::Playing) p->state_ = State::Paused;
    }
}

float ParticleSystem::Random01() {
    // Seeds on first use. The lowest bit is forced on because a xorshift generator at zero would
    // return zero forever; zero therefore also serves as the mark for "not seeded".
    if (!rng_) rng_ = uint32_t(GetInstanceID() * 2654435761u) | 1u;
    rng_ ^= rng_ << 13;
    rng_ ^= rng_ >> 17;
    rng_ ^= rng_ << 5;
    return float(rng_) / 4294967295.0f;
}

// Adds particles up to maxParticles and drops the rest of the request. Each one takes the object's
// position and rotation at birth and does not follow the object afterwards.
void ParticleSystem::Emit(int count) {
    if (count <= 0) return;
    // Reserving the full limit at once keeps the list from reallocating as it fills.
    if (particles_.capacity() < size_t(std::max(0, maxParticles)))
        particles_.reserve(size_t(std::max(0, maxParticles)));
    Vec3 origin = transform()->position();
    Quat rot = transform()->rotation();
    for (int i = 0; i < count && int(particles_.size()) < maxParticles; ++i) {
        // A direction in the cone about the up axis.
        float tilt = coneAngle * kDeg2Rad * std::sqrt(Random01());
        // The square root in the tilt above spreads directions about evenly over the cone instead
        // of crowding its axis: at 25 degrees, a random 0.25 gives a tilt of 12.5.
        float spin = 2 * kPi * Random01();
        Vec3 local(std::sin(tilt) * std::cos(spin), std::cos(tilt), std::sin(tilt) * std::sin(spin));
        particles_.push_back(Particle{origin, rot * local * startSpeed, 0, std::max(0.0f, startLifetime)});
        ++emitted_;
    }
}

void ParticleSystem::Advance(float dt) {
    if (state_ == State::Paused || dt <= 0) return;
    // Particles age and move, the dead are removed in place.
    size_t w = 0;
    // Survivors are copied down to index w, which keeps their order. Emission comes after this
    // pass, so a new particle first moves in the next step.
    for (size_t r = 0; r < particles_.size(); ++r) {
        Particle p = particles_[r];
        p.age += dt;
        if (p.age >= p.lifetime) continue;
        p.velocity.y -= gravity * dt;
        p.position += p.velocity * dt;
        particles_[w++] = p;
    }
    particles_.resize(w);
    if (state_ != State::Playing) return;
    double before = time_;
    time_ += dt;
    // The tolerance lets a sum such as 4.999995 count as the full 5 seconds.
    if (time_ + kTimeEpsilon >= duration) time_ = std::max(time_, double(duration));  // sums of steps land short
    // Emission over the part of this step that lies inside the emitting span.
    double span = dt;
    // A non-looping effect emits only up to its duration: from 4.99 with a step of 0.02 and a
    // duration of 5, the span is 0.01, and later steps get 0.
    if (!looping) span = std::max(0.0, std::min(time_, double(duration)) - before);
    // Fractions of a particle are carried over: at rate 10 and steps of 0.016 each step adds 0.16,
    // so the seventh reaches 1.12, emits one and keeps 0.12.
    emitCarry_ += span * std::max(0.0f, emissionRate) * std::max(0.0f, emissionScale);
    int n = int(emitCarry_ + kTimeEpsilon);
    // The tolerance can round n up past the carry, so the remainder is held at 0 or more.
    emitCarry_ = std::max(0.0, emitCarry_ - n);
    Emit(n);
    if (looping && duration > 0 && time_ >= duration) {
        // Time past the end goes to the next cycle, so 5.01 becomes 0.01. The duration test above
        // keeps fmod from dividing by zero.
        time_ = std::fmod(time_, double(duration));
        Emit(ScaledBurst(burstCount));  // each new cycle starts with its burst
    }
    if (!looping && time_ >= duration && particles_.empty()) state_ = State::Stopped;
}

void ParticleSystem::Update() {
    if (state_ == State::Paused) return;
    if (state_ == State::Stopped && particles_.empty()) return;
    Advance(Time::deltaTime() * std::max(0.0f, simulationSpeed));
}

void ParticleSystem::OnEnable() {
    ParticleRegistry::Enlist(this);
    // Starts this effect alone; effects on child objects have their own playOnAwake.
    if (playOnAwake) Play(false);
}

void ParticleSystem::OnDisable() {
    state_ = State::Stopped;
    particles_.clear();
    ParticleRegistry::Delist(this);
}

}  // namespace tabby

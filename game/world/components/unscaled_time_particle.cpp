#include "game/world/components/unscaled_time_particle.h"

#include "engine/anim/particle_system.h"
#include "engine/core/clock.h"
#include "engine/core/game_object.h"

namespace tabby::game {

void UnscaledTimeParticle::Update() {
    auto* ps = gameObject()->GetComponent<ParticleSystem>();
    if (!ps) return;
    if (Time::timeScale() < kPausedScale) {
        // Simulate advances without restarting and leaves the effect paused.
        ps->Simulate(Time::unscaledDeltaTime(), /*withChildren=*/true, /*restart=*/false);
        driving_ = true;
    } else if (driving_) {
        ps->Play(true);
        driving_ = false;
    }
}

}  // namespace tabby::game

/*
 * Moves a capsule by code and records the outcome. Move hands the motion to PhysicsWorld, keeps
 * the contact flags it returns, and derives grounding and velocity from the result.
 */
#include "engine/physics/character_controller.h"

#include <cmath>

#include "engine/core/clock.h"
#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/physics/physics_world.h"

namespace tabby {

void CharacterController::Describe(ColliderShape& out) const {
    out = ColliderShape{};
    out.kind = ColliderKind::Controller;
    out.center = center;
    out.radius = radius;
    out.height = height;
    out.direction = 1;
}

int CharacterController::Move(const Vec3& motion) {
    if (!std::isfinite(motion.x) || !std::isfinite(motion.y) || !std::isfinite(motion.z)) {
        LogError("CharacterController on '" + gameObject()->name() + "': move ignored, not a finite vector");
        // The flags of the previous move are returned, and the stored state stays as it was.
        return flags_;
    }
    World* w = gameObject()->world();
    const Vec3 before = transform()->position();
    if (!w || !isActiveAndEnabled()) {
        // Outside the simulation there is nothing to collide with.
        transform()->setPosition(before + motion);
        flags_ = 0;
        grounded_ = false;
    } else if (glm::length(motion) >= minMoveDistance) {
        Vec3 n(0, 1, 0);
        flags_ = w->GetSystem<PhysicsWorld>()->MoveController(this, motion, n);
        grounded_ = (flags_ & kCollidedBelow) != 0;
        // In the air the last ground normal is kept.
        if (grounded_) groundNormal_ = n;
    }
    float dt = Time::deltaTime();
    velocity_ = dt > 0 ? (transform()->position() - before) / dt : Vec3(0);
    return flags_;
}

}  // namespace tabby

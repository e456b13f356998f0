// CharacterController: a capsule moved by code with collision and sliding instead of by forces.
// Move(motion) moves at once, stopping at what it meets and sliding along it; isGrounded tells
// whether the last move touched ground (a surface no steeper than slopeLimit) below the capsule.
// Gravity is the mover's business (see ThirdPersonController). It takes part in trigger contacts.
#pragma once
#include <vector>

#include "engine/physics/collider.h"

namespace tabby {

enum CollisionFlags : int { kCollidedNone = 0, kCollidedSides = 1, kCollidedAbove = 2, kCollidedBelow = 4 };

class CharacterController : public Collider {
public:
    float radius = 0.5f;
    float height = 2.0f;      // full height, ends included
    float slopeLimit = 45;    // steepest ground, degrees
    float stepOffset = 0.3f;  // tallest step climbed while walking
    float skinWidth = 0.08f;  // how far below the capsule ground still counts as touched
    float minMoveDistance = 0.001f;

    // Moves by `motion` (world units); returns what was touched (CollisionFlags bits).
    int Move(const Vec3& motion);
    bool isGrounded() const { return grounded_; }
    int collisionFlags() const { return flags_; }
    // Velocity of the last move (distance moved over the frame's delta).
    Vec3 velocity() const { return velocity_; }
    Vec3 groundNormal() const { return groundNormal_; }

    void Describe(ColliderShape& out) const override;

    TABBY_COMPONENT_OF(CharacterController, Collider,
                       FIELDS(radius, height, slopeLimit, stepOffset, skinWidth, minMoveDistance))

private:
    friend class PhysicsWorld;
    // What recent moves ran into, with the frame of the last hit: a contact stays one contact
    // through a few frames of brushing past without a hit.
    struct Touch {
        Ref<Collider> collider;
        int64_t frame = 0;
    };
    std::vector<Touch> touching_;
    bool grounded_ = false;
    int flags_ = 0;
    Vec3 velocity_{0, 0, 0};
    Vec3 groundNormal_{0, 1, 0};
};

}  // namespace tabby

// ThirdPersonController: walks the player's CharacterController from the on-screen stick (or
// WASD: the "Horizontal" and "Vertical" axes) relative to where the main camera faces, turns the
// character toward its walking direction (easing into the turn at no more than turnSpeed, so a
// short tap nudges it rather than snapping it round) and applies gravity. The player object carries the tag
// "Player" (set in Awake when the object has no tag yet).
#pragma once
#include "engine/core/component.h"

namespace tabby {

class CharacterController;

class ThirdPersonController : public Behaviour {
public:
    float moveSpeed = 2.0f;            // metres per second at full stick
    float MoveSpeedMultiplier = 1.0f;  // levels speed the player up (e.g. 1.8)
    float turnSpeed = 360;             // most degrees per second toward the walking direction
    float turnSharpness = 10;          // share of the remaining turn made per second (eases in)
    float gravity = 20;                // metres per second squared while airborne

    // The walking direction of the last frame (world, unit length or zero).
    Vec3 moveDirection() const { return moveDir_; }
    void SetMoveSpeedMultiplier(float m) { MoveSpeedMultiplier = m; }

    void Awake() override;
    void Update() override;

    TABBY_COMPONENT(ThirdPersonController, FIELDS(moveSpeed, MoveSpeedMultiplier, turnSpeed, turnSharpness, gravity),
                    METHODS(SetMoveSpeedMultiplier))

private:
    Ref<CharacterController> controller_;
    float fallSpeed_ = 0;
    Vec3 moveDir_{0, 0, 0};
};

}  // namespace tabby

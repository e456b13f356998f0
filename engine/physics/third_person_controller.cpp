/*
 * Each frame turns the input axes into a ground direction and a speed, yaws the object toward it,
 * then makes a single controller move that joins walking and falling. Awake has to set the
 * controller first, since Update does nothing without one.
 */
#include "engine/physics/third_person_controller.h"

#include <algorithm>
#include <cmath>

#include "engine/core/clock.h"
#include "engine/core/game_object.h"
#include "engine/input/input.h"
#include "engine/physics/character_controller.h"
#include "engine/render/camera.h"

namespace tabby {

void ThirdPersonController::Awake() {
    auto* cc = gameObject()->GetComponent<CharacterController>();
    if (!cc) cc = gameObject()->AddComponent<CharacterController>();
    controller_ = cc;
    if (gameObject()->tag() == "Untagged") gameObject()->setTag("Player");
}

void ThirdPersonController::Update() {
    CharacterController* cc = controller_.get();
    if (!cc) return;
    const float dt = Time::deltaTime();
    if (dt <= 0) return;
    Vec2 stick(Input::GetAxis("Horizontal"), Input::GetAxis("Vertical"));
    // Caps a diagonal (1, 1) at length 1, while a half-pushed stick keeps its length and walks at
    // half speed.
    if (glm::length(stick) > 1) stick = glm::normalize(stick);

    // Camera-relative axes on the ground plane; without a camera, the world axes.
    Vec3 fwd(0, 0, 1), right(1, 0, 0);
    if (Camera* cam = Camera::main()) {
        Vec3 f = cam->transform()->forward();
        f.y = 0;
        // A camera looking straight down has no ground direction, so the world axes stay.
        if (glm::length(f) > 1e-4f) {
            fwd = glm::normalize(f);
            right = Vec3(fwd.z, 0, -fwd.x);
        }
    }
    Vec3 dir = fwd * stick.y + right * stick.x;
    moveDir_ = glm::length(dir) > 1e-4f ? glm::normalize(dir) : Vec3(0);
    float speed = moveSpeed * MoveSpeedMultiplier * glm::length(dir);

    if (glm::length(moveDir_) > 0) {
        float want = std::atan2(moveDir_.x, moveDir_.z) * kRad2Deg;
        float have = transform()->eulerAngles().y;
        const float left = DeltaAngle(have, want);
        // With the default settings and dt 0.02, 90 degrees left eases to 18 and is capped at 7.2,
        // while 20 degrees left gives 4. The min stops a long frame from overshooting.
        const float eased = turnSharpness > 0 ? left * std::min(1.0f, turnSharpness * dt) : left;
        float step = Clamp(eased, -turnSpeed * dt, turnSpeed * dt);
        transform()->setEulerAngles({0, have + step, 0});
    }
    fallSpeed_ = cc->isGrounded() ? 1.0f : fallSpeed_ + gravity * dt;  // a little push keeps it on the ground
    cc->Move(moveDir_ * speed * dt + Vec3(0, -fallSpeed_ * dt, 0));
}

}  // namespace tabby

/*
 * Jitters a camera around a remembered rest position, with a duration kept per component and one
 * strength shared between them.
 */
#include "game/world/camera/camera_shake.h"

#include "engine/core/clock.h"
#include "engine/core/random.h"
#include "engine/core/transform.h"

namespace tabby::game {

Vec3 RandomInsideUnitSphere() {
    // Draws from the enclosing cube and rejects points outside the ball, which keeps the spread
    // uniform; about half the draws pass.
    for (;;) {
        Vec3 p(Random::Range(-1.0f, 1.0f), Random::Range(-1.0f, 1.0f), Random::Range(-1.0f, 1.0f));
        if (glm::dot(p, p) <= 1) return p;
    }
}

void CameraShake::Awake() {
    if (!camTransform) camTransform = Ref<Transform>(transform());
}

void CameraShake::OnEnable() {
    if (camTransform) originalPos = camTransform->localPosition();
}

void CameraShake::Update() {
    Transform* t = camTransform.get();
    if (!t) return;
    const float dt = Time::deltaTime();
    if (shakeDuration > 0) {
        t->setLocalPosition(originalPos + RandomInsideUnitSphere() * shakeAmount);
        shakeDuration -= dt * decreaseFactor;
    }
    if (shakeAmount > 0) {
        shakeAmount -= dt * decreaseFactor;
    } else {
        // The last drain step can end below zero, hence the reset.
        shakeAmount = 0;
        shakeDuration = 0;
        t->setLocalPosition(originalPos);
    }
}

}  // namespace tabby::game

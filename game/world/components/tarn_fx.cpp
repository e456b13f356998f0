/*
 * Uses fraction both as progress and as the running flag: at 1 or more Update is idle, and
 * LerpToTransform starts a move by resetting it to 0. The end pose is captured at that call, so a
 * destination that moves afterwards is not followed.
 */
#include "game/world/components/tarn_fx.h"

#include "engine/core/clock.h"
#include "engine/core/log.h"
#include "engine/core/transform.h"

namespace tabby::game {

void TarnFx::LerpToTransform(GameObject* destination) {
    if (!destination) return;
    // At speed 0 fraction would never reach 1 and the move would not end.
    if (speed <= 0) {
        LogError("TarnFx on '" + gameObject()->name() + "': speed must be above 0; the move is not made");
        return;
    }
    startPos = transform()->position();
    startRot = transform()->localRotation();
    endPos = destination->transform()->position();
    endRot = destination->transform()->localRotation();
    fraction = 0;
}

void TarnFx::Update() {
    if (fraction >= 1) return;
    fraction += Time::deltaTime() * speed;
    // The last step can overshoot: 0.9 plus a 0.1 s frame at speed 2 gives 1.1, clamped to 1 so
    // the object lands exactly on the end pose.
    const float f = Clamp01(fraction);
    transform()->setPosition(startPos + (endPos - startPos) * f);
    transform()->setLocalRotation(glm::slerp(startRot, endRot, f));
}

}  // namespace tabby::game

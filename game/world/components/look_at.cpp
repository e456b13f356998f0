/*
 * Aims at the target's current world position every frame, and leaves the rotation alone while
 * there is no target.
 */
#include "game/world/components/look_at.h"

#include "engine/core/transform.h"

namespace tabby::game {

void lookAt::Update() {
    if (Transform* t = target.get()) transform()->LookAt(t->position());
}

}  // namespace tabby::game

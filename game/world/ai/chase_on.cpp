#include "game/world/ai/chase_on.h"

#include "engine/core/transform.h"
#include "engine/physics/physics.h"

namespace tabby::game {

void chase_on::Update() {
    // Trigger volumes (its own, the traffic's, exit zones) are not in the way of its eyes.
    RaycastHit hit;
    if (Physics::Raycast(transform()->position(), transform()->forward(), hit, Physics::kInfinity,
                         LayerMask::kDefaultRaycastLayers, QueryTriggerInteraction::Ignore) &&
        hit.collider && hit.collider->CompareTag("Player"))
        React();
}

void chase_on::OnTriggerEnter(Collider* other) {
    if (other && other->CompareTag("Player")) React();
}

void chase_on::React() {
    if (Transform* cut = cut_scene.get()) {
        if (Transform* m = mom.get()) {
            cut->setPosition(m->position());
            cut->setRotation(m->rotation());
        }
    }
    OtherFunctions.Invoke();
}

}  // namespace tabby::game

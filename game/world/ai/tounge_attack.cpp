/*
 * Turns each usable collision into a new fixed joint on this object; joints add up with further
 * contacts, and nothing here removes them.
 */
#include "game/world/ai/tounge_attack.h"

#include "engine/core/game_object.h"
#include "engine/physics/collider.h"
#include "engine/physics/collision.h"
#include "engine/physics/fixed_joint.h"
#include "engine/physics/rigidbody.h"

namespace tabby::game {

void Tounge_attack::OnCollisionEnter(const Collision& c) {
    // GetContact(0) below needs at least one contact.
    if (!c.gameObject || c.contactCount() == 0) return;
    auto* joint = gameObject()->AddComponent<FixedJoint>();
    joint->connectedBody = Ref<Rigidbody>(c.gameObject->GetComponentInParent<Rigidbody>());
    joint->SetAnchorWorld(c.GetContact(0).point);
}

}  // namespace tabby::game

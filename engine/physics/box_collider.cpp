/*
 * Describes a box to the simulation, resetting the other shape fields to defaults.
 */
#include "engine/physics/box_collider.h"

namespace tabby {

void BoxCollider::Describe(ColliderShape& out) const {
    out = ColliderShape{};
    out.kind = ColliderKind::Box;
    out.center = center;
    out.size = size;
}

}  // namespace tabby

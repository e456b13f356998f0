// CapsuleCollider: a capsule of full `height` (ends included) and `radius` along `direction`
// (0 = X, 1 = Y, 2 = Z) around `center`.
#pragma once
#include "engine/physics/collider.h"

namespace tabby {

class CapsuleCollider : public Collider {
public:
    float radius = 0.5f;
    float height = 2.0f;
    int direction = 1;
    void Describe(ColliderShape& out) const override;
    TABBY_COMPONENT_OF(CapsuleCollider, Collider, FIELDS(radius, height, direction))
};

}  // namespace tabby

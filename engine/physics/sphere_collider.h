// SphereCollider: a ball of `radius` around `center` (scaled by the largest axis scale).
#pragma once
#include "engine/physics/collider.h"

namespace tabby {

class SphereCollider : public Collider {
public:
    float radius = 0.5f;
    void Describe(ColliderShape& out) const override;
    TABBY_COMPONENT_OF(SphereCollider, Collider, FIELDS(radius))
};

}  // namespace tabby

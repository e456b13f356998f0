// BoxCollider: a box of `size` (edge lengths, local units) around `center`.
#pragma once
#include "engine/physics/collider.h"

namespace tabby {

class BoxCollider : public Collider {
public:
    Vec3 size{1, 1, 1};
    void Describe(ColliderShape& out) const override;
    TABBY_COMPONENT_OF(BoxCollider, Collider, FIELDS(size))
};

}  // namespace tabby

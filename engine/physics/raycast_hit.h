// RaycastHit: where a ray met a collider.
#pragma once
#include "engine/core/math.h"

namespace tabby {

class Collider;
class GameObject;
class Rigidbody;
class Transform;

struct RaycastHit {
    Vec3 point{0, 0, 0};
    Vec3 normal{0, 1, 0};
    float distance = 0;
    Collider* collider = nullptr;

    GameObject* gameObject() const;
    Transform* transform() const;
    Rigidbody* rigidbody() const;
};

}  // namespace tabby

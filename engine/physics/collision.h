// Collision: what a collision callback learns about the other side of a contact.
#pragma once
#include <string>
#include <vector>

#include "engine/core/math.h"

namespace tabby {

class Collider;
class GameObject;
class Rigidbody;
class Transform;

// One point of a contact, in world space. The normal points from the other collider to this one.
struct ContactPoint {
    Vec3 point{0, 0, 0};
    Vec3 normal{0, 1, 0};
    float separation = 0;  // negative while the shapes overlap
    Collider* thisCollider = nullptr;
    Collider* otherCollider = nullptr;
};

// Handed to OnCollisionEnter/Stay/Exit; valid for the duration of the call only.
struct Collision {
    Collider* collider = nullptr;      // the other collider
    GameObject* gameObject = nullptr;  // the other collider's object
    Transform* transform = nullptr;
    Rigidbody* rigidbody = nullptr;  // the other side's body, or null for static geometry
    Vec3 relativeVelocity{0, 0, 0};  // velocity of the other side relative to this one, just before the contact
    std::vector<ContactPoint> contacts;

    int contactCount() const { return int(contacts.size()); }
    // Contact i, or a default point when out of range.
    const ContactPoint& GetContact(int i) const;
    // The other object's tag and name ("" when the object is gone).
    const std::string& tag() const;
    const std::string& name() const;
    bool CompareTag(const std::string& t) const { return tag() == t; }
};

}  // namespace tabby

// FixedJoint: holds its object's Rigidbody rigidly to `connectedBody` (or to the world when
// empty) in the pose they have when the joint forms. Collisions between the two bodies are off.
// The anchor is a point on this body (local units), e.g. where two things touched.
// Connecting to a body that is gone is reported and leaves this body free; the joint forms
// again when `connectedBody` is set to a live body.
#pragma once
#include <limits>

#include "engine/core/component.h"
#include "engine/physics/rigidbody.h"

namespace tabby {

namespace physics_detail {
struct JointRec;
}

class FixedJoint : public Behaviour {
public:
    Ref<Rigidbody> connectedBody;                               // empty: fixed to the world
    Vec3 anchor{0, 0, 0};                                       // on this body, local units
    float breakForce = std::numeric_limits<float>::infinity();  // impulse per step that breaks it

    // Puts the anchor at a world point (a contact point) and forms the joint anew.
    void SetAnchorWorld(const Vec3& worldPoint);
    // True once the joint broke (break force exceeded); it stays broken.
    bool isBroken() const { return broken_; }
    bool isFormed() const;

    void OnEnable() override;
    void OnDisable() override;

    TABBY_COMPONENT_OF(FixedJoint, Behaviour, FIELDS(connectedBody, anchor, breakForce))

private:
    friend class PhysicsWorld;
    physics_detail::JointRec* rec_ = nullptr;
    bool broken_ = false;
};

}  // namespace tabby

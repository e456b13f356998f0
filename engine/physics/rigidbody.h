// Rigidbody: makes its object's colliders a simulated body. The body writes its placement back to
// the transform after each fixed step; moving the transform from code teleports it. A kinematic
// body is moved only by code (transform or MovePosition): gravity, forces and impulses leave it
// alone, but it still pushes dynamic bodies and takes part in trigger contacts.
#pragma once
#include "engine/core/component.h"

namespace tabby {

namespace physics_detail {
struct BodyRec;
}

// How AddForce applies its vector: Force (newtons, over the next step), Acceleration (over the
// next step, ignoring mass), Impulse (at once, newton-seconds), VelocityChange (at once, ignoring mass).
enum class ForceMode { Force, Impulse, VelocityChange, Acceleration };

class Rigidbody : public Behaviour {
public:
    float mass = 1;             // kilograms; values that are not positive are refused at the next step
    float drag = 0;             // linear damping
    float angularDrag = 0.05f;  // angular damping
    bool useGravity = true;
    bool isKinematic = false;  // may be switched at any time
    bool freezeRotation = false;

    Vec3 velocity() const;
    void setVelocity(const Vec3& v);
    Vec3 angularVelocity() const;  // radians per second, world axes
    void setAngularVelocity(const Vec3& w);

    // Forces in world axes; AddRelative* take the body's own axes. Ignored on a kinematic body.
    void AddForce(const Vec3& force, ForceMode mode = ForceMode::Force);
    void AddRelativeForce(const Vec3& force, ForceMode mode = ForceMode::Force);
    void AddTorque(const Vec3& torque, ForceMode mode = ForceMode::Force);
    void AddRelativeTorque(const Vec3& torque, ForceMode mode = ForceMode::Force);

    // Moves the body (for kinematic bodies, as game code moves platforms and doors).
    void MovePosition(const Vec3& p);
    void MoveRotation(const Quat& q);
    void WakeUp();
    bool IsSleeping() const;
    // Bindable switch for action lists.
    void SetKinematic(bool k) { isKinematic = k; }

    void OnEnable() override;
    void OnDisable() override;

    TABBY_COMPONENT_OF(Rigidbody, Behaviour, FIELDS(mass, drag, angularDrag, useGravity, isKinematic, freezeRotation),
                       METHODS(SetKinematic, WakeUp))

    // The simulation's record of this body (opaque; null while outside the simulation).
    physics_detail::BodyRec* physicsRecord() const { return rec_; }

private:
    friend class PhysicsWorld;
    physics_detail::BodyRec* rec_ = nullptr;
    Vec3 velocity_{0, 0, 0};  // kept while outside a simulation
    Vec3 angularVelocity_{0, 0, 0};
};

}  // namespace tabby

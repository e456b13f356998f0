/*
 * Routes each body operation by rec_: while it is set, PhysicsWorld holds the live state, and
 * otherwise the velocity fields here stand in. Enabling and disabling the component joins and
 * leaves the simulation. Vectors for velocities, forces and torques must be finite, or they are
 * logged and dropped.
 */
#include "engine/physics/rigidbody.h"

#include <cmath>

#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/physics/physics_world.h"

namespace tabby {

namespace {

bool FiniteVec(const Vec3& v) { return std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z); }

// May return null. Callers that test rec_ first use the result unchecked, so rec_ must be set only
// while the world has its PhysicsWorld.
PhysicsWorld* PhysicsOf(const Rigidbody* rb) {
    World* w = rb->gameObject()->world();
    return w ? w->FindSystem<PhysicsWorld>() : nullptr;
}

bool Check(const Rigidbody* rb, const Vec3& v, const char* what) {
    if (FiniteVec(v)) return true;
    LogError(std::string("Rigidbody on '") + rb->gameObject()->name() + "': " + what + " ignored, not a finite vector");
    return false;
}

}  // namespace

void Rigidbody::OnEnable() {
    if (World* w = gameObject()->world()) w->GetSystem<PhysicsWorld>()->Add(this);
}

void Rigidbody::OnDisable() {
    if (auto* p = PhysicsOf(this)) p->Remove(this);
}

Vec3 Rigidbody::velocity() const {
    if (rec_) return PhysicsOf(this)->BodyVelocity(this);
    return velocity_;
}

void Rigidbody::setVelocity(const Vec3& v) {
    if (!Check(this, v, "velocity")) return;
    if (rec_)
        PhysicsOf(this)->SetBodyVelocity(this, v);
    else
        velocity_ = v;
}

Vec3 Rigidbody::angularVelocity() const {
    if (rec_) return PhysicsOf(this)->BodyAngularVelocity(this);
    return angularVelocity_;
}

void Rigidbody::setAngularVelocity(const Vec3& w) {
    if (!Check(this, w, "angular velocity")) return;
    if (rec_)
        PhysicsOf(this)->SetBodyAngularVelocity(this, w);
    else
        angularVelocity_ = w;
}

void Rigidbody::AddForce(const Vec3& f, ForceMode mode) {
    // The kinematic test comes first, so a bad vector on a kinematic body is not logged.
    if (isKinematic || !Check(this, f, "force")) return;
    if (rec_) {
        PhysicsOf(this)->AddBodyForce(this, f, mode);
    } else if (mode == ForceMode::Impulse && mass > 0) {
        // Impulse 10 on mass 2 adds 5 to the stored velocity. Force and Acceleration act over a
        // step, so outside the simulation they are dropped.
        velocity_ += f / mass;
    } else if (mode == ForceMode::VelocityChange) {
        velocity_ += f;
    }
}

void Rigidbody::AddRelativeForce(const Vec3& f, ForceMode mode) { AddForce(transform()->TransformDirection(f), mode); }

void Rigidbody::AddTorque(const Vec3& t, ForceMode mode) {
    if (isKinematic || !Check(this, t, "torque")) return;
    // Unlike AddForce, nothing is stored outside the simulation, whatever the mode.
    if (rec_) PhysicsOf(this)->AddBodyTorque(this, t, mode);
}

void Rigidbody::AddRelativeTorque(const Vec3& t, ForceMode mode) {
    AddTorque(transform()->TransformDirection(t), mode);
}

// Only the transform changes here; the body follows at the next SyncTransforms.
void Rigidbody::MovePosition(const Vec3& p) { transform()->setPosition(p); }
void Rigidbody::MoveRotation(const Quat& q) { transform()->setRotation(q); }

void Rigidbody::WakeUp() {
    if (rec_) PhysicsOf(this)->WakeBody(this);
}

bool Rigidbody::IsSleeping() const { return rec_ && PhysicsOf(this)->BodyIsSleeping(this); }

}  // namespace tabby

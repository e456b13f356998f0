// Body operations of PhysicsWorld: velocities, forces and torques on the Bullet bodies.
#include "engine/physics/fixed_joint.h"
#include "engine/physics/internal/physics_world_impl.h"
#include "engine/physics/rigidbody.h"

namespace tabby {

using namespace physics_detail;

namespace {

// Settings written since the last step (mass, kinematic switch) apply before a force does.
void Refresh(PhysicsWorld::Impl& m, BodyRec& b) {
    // The record holds the settings last applied to the Bullet body, so comparing them with the
    // component's public fields finds direct writes. The rebuild runs only when something differs.
    // A new setting must be added to this test, or forces would act on the old value.
    Rigidbody* rb = b.rb;
    if (b.shapeDirty || rb->isKinematic != b.kinematic || rb->useGravity != b.gravity || rb->mass != b.mass ||
        rb->drag != b.drag || rb->angularDrag != b.angularDrag || rb->freezeRotation != b.freezeRotation)
        m.RebuildBody(b);
}

}  // namespace

// Reads the live Bullet velocity without a Refresh; the Rigidbody must already have a record.
Vec3 PhysicsWorld::BodyVelocity(const Rigidbody* rb) const { return FromBt(rb->rec_->body->getLinearVelocity()); }

Vec3 PhysicsWorld::BodyAngularVelocity(const Rigidbody* rb) const {
    return FromBt(rb->rec_->body->getAngularVelocity());
}

void PhysicsWorld::SetBodyVelocity(Rigidbody* rb, const Vec3& v) {
    BodyRec& b = *rb->rec_;
    Refresh(*impl_, b);
    // Tested after Refresh, so a switch of isKinematic made just before this call counts.
    if (b.kinematic) return;
    b.body->setLinearVelocity(ToBt(v));
    // Bullet does not integrate a sleeping body, so without waking it the new velocity would have
    // no effect.
    b.body->activate(true);
}

void PhysicsWorld::SetBodyAngularVelocity(Rigidbody* rb, const Vec3& w) {
    BodyRec& b = *rb->rec_;
    Refresh(*impl_, b);
    if (b.kinematic) return;
    b.body->setAngularVelocity(ToBt(w));
    b.body->activate(true);
}

// Force and Acceleration add to the force Bullet applies over the next step, while Impulse and
// VelocityChange alter the velocity at once.
void PhysicsWorld::AddBodyForce(Rigidbody* rb, const Vec3& f, ForceMode mode) {
    BodyRec& b = *rb->rec_;
    Refresh(*impl_, b);
    if (b.kinematic) return;
    btRigidBody& body = *b.body;
    switch (mode) {
        case ForceMode::Force:
            body.applyCentralForce(ToBt(f));
            break;
        case ForceMode::Acceleration:
            // Dividing by the inverse mass multiplies by the mass, which Bullet divides out again:
            // at mass 2, an acceleration of 10 becomes a force of 20.
            body.applyCentralForce(ToBt(f) / body.getInvMass());
            break;
        case ForceMode::Impulse:
            body.applyCentralImpulse(ToBt(f));
            break;
        case ForceMode::VelocityChange:
            body.setLinearVelocity(body.getLinearVelocity() + ToBt(f));
            break;
    }
    body.activate(true);
}

void PhysicsWorld::AddBodyTorque(Rigidbody* rb, const Vec3& t, ForceMode mode) {
    BodyRec& b = *rb->rec_;
    Refresh(*impl_, b);
    if (b.kinematic) return;
    btRigidBody& body = *b.body;
    // This is the inverse inertia tensor in world axes, despite the variable's name.
    btMatrix3x3 inertia = body.getInvInertiaTensorWorld();
    switch (mode) {
        case ForceMode::Force:
            body.applyTorque(ToBt(t));
            break;
        case ForceMode::Impulse:
            body.applyTorqueImpulse(ToBt(t));
            break;
        case ForceMode::VelocityChange:
            body.setAngularVelocity(body.getAngularVelocity() + ToBt(t));
            break;
        case ForceMode::Acceleration:
            // Inverting it again gives the inertia, which turns an angular acceleration into a
            // torque. A zero determinant has no inverse, so the request is then ignored.
            if (inertia.determinant() != 0) body.applyTorque(inertia.inverse() * ToBt(t));
            break;
    }
    body.activate(true);
}

void PhysicsWorld::WakeBody(Rigidbody* rb) { rb->rec_->body->activate(true); }

bool PhysicsWorld::BodyIsSleeping(const Rigidbody* rb) const {
    // A body that merely wants to sleep still counts as awake.
    return rb->rec_->body->getActivationState() == ISLAND_SLEEPING;
}

// A joint can be registered and still have no constraint, for instance after forming it failed.
bool FixedJoint::isFormed() const { return rec_ && rec_->constraint != nullptr; }

}  // namespace tabby

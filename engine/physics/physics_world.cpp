// PhysicsWorld: membership of colliders, bodies and joints, and the fixed step.
#include "engine/physics/physics_world.h"

#include <algorithm>
#include <cmath>

#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/physics/character_controller.h"
#include "engine/physics/fixed_joint.h"
#include "engine/physics/internal/physics_world_impl.h"
#include "engine/physics/rigidbody.h"
#include "engine/physics/world_picker.h"

namespace tabby {

using namespace physics_detail;

namespace physics_detail {

// Hashes the change count and address of the transform and of each parent up to the root, so
// moving an ancestor or hanging the object under another parent changes the key too. Keys are
// compared for equality only; this is how the sync methods tell that an object was moved by code.
uint64_t PlacementKey(const Transform* t) {
    uint64_t h = 1469598103934665603ull;
    for (; t; t = t->parent()) {
        h = (h ^ t->changeCount()) * 1099511628211ull;
        h = (h ^ uint64_t(reinterpret_cast<uintptr_t>(t))) * 1099511628211ull;
    }
    return h;
}

bool Dispatcher::needsCollision(const btCollisionObject* a, const btCollisionObject* b) {
    // Two sleeping (or static) objects keep their last contacts without being tested again.
    if (!a->isActive() && !b->isActive()) return false;
    // Ignore lists in Bullet belong to one object each, so both sides are asked.
    return a->checkCollideWith(b) && b->checkCollideWith(a);
}

}  // namespace physics_detail

namespace {
// Below these speeds (m/s, rad/s) for two seconds a body falls asleep.
constexpr float kSleepLinearSpeed = 0.08f;
constexpr float kSleepAngularSpeed = 0.1f;

// Null means there is no body to attach to: GroupOf then picks the static trigger group, and a
// solid collider gets its own static object.
BodyRec* BodyOfObject(const GameObject* go) {
    auto* rb = go->GetComponent<Rigidbody>();
    return rb ? rb->physicsRecord() : nullptr;
}

// The offset is scaled but not yet rotated, so it is turned here: (1, 0, 0) under a quarter turn
// about y ends up at (0, 0, -1) from the object.
btTransform PoseOf(const Transform* t, const Vec3& offset = Vec3(0)) {
    Quat q = t->rotation();
    return btTransform(ToBt(q), ToBt(t->position() + q * offset));
}

// Bullet damping is the fraction of velocity lost per second; drag is a per-step coefficient.
float DampingOf(float drag, double dt) {
    // Written as a negated test so that a NaN drag also ends up as no damping.
    if (!(drag > 0) || dt <= 0) return 0;
    // Bullet multiplies the velocity by (1 - damping) to the power dt each step, which with this
    // formula comes to 1 / (1 + dt * drag). Drag 1 at dt 0.02 gives a damping of about 0.63 and a
    // factor of about 0.98 per step.
    return Clamp(float(1.0 - std::pow(1.0 + dt * drag, -1.0 / dt)), 0.0f, 1.0f);
}

// Removes a record in constant time by moving the last one into its slot: erasing index 1 of 4
// puts record 3 there and sets its index to 1. Order is not kept, but records stay at their
// addresses, so pointers to the others hold. r itself is destroyed.
template <class T>
void EraseRec(std::vector<std::unique_ptr<T>>& v, T* r) {
    size_t i = r->index;
    if (i + 1 != v.size()) {
        v[i] = std::move(v.back());
        v[i]->index = i;
    }
    v.pop_back();
}

}  // namespace

//--- Impl -------------------------------------------------------------------------------------

PhysicsWorld::Impl::Impl() {
    world.setGravity(btVector3(0, -9.81f, 0));
    // Static geometry is moved only by us, and we update its box when we do.
    world.setForceUpdateAllAabbs(false);
    events.reserve(64);
    pairs.reserve(64);
    nextPairs.reserve(64);
    scratch.contacts.reserve(4);
}

PhysicsWorld::Impl::~Impl() {
    // Joints go first because their constraints refer to the bodies. Clearing rec_ everywhere lets
    // a component that outlives the world call Remove later without effect.
    for (auto& j : joints) {
        DropConstraint(*j);
        j->joint->rec_ = nullptr;
    }
    for (auto& b : bodies) {
        world.removeRigidBody(b->body.get());
        b->rb->rec_ = nullptr;
    }
    for (auto& c : colliders) {
        RemoveOwn(*c);
        c->collider->rec_ = nullptr;
    }
}

// Solid colliders on a rigid body have no object of their own, so what is neither controller nor
// trigger here is static.
int PhysicsWorld::Impl::GroupOf(const ColliderRec& r) const {
    if (r.controller) return kController;
    if (r.trigger) return BodyOfObject(r.go) ? kBodyTrigger : kStaticTrigger;
    return kStatic;
}

// Bullet tests a pair only if each side's mask holds the other's group, so a change here needs its
// counterpart in the other case. Static geometry and static triggers do not pair with their own
// kind. Controllers do not pair with static geometry; MoveController finds it with its own sweeps.
int PhysicsWorld::Impl::MaskOf(int group) const {
    switch (group) {
        case kStatic:
            return kBody | kBodyTrigger;
        case kStaticTrigger:
            return kBody | kBodyTrigger | kController;
        case kController:
            return kStaticTrigger | kBody | kBodyTrigger;
        default:
            return kStatic | kStaticTrigger | kBody | kBodyTrigger | kController;
    }
}

void PhysicsWorld::Impl::PlaceOwn(ColliderRec& r) {
    // Stored even for a collider that is part of a body and has nothing to place, so the same move
    // is not noticed again at the next sync.
    r.key = PlacementKey(r.transform);
    if (!r.own) return;
    // Bodies resting against moved geometry wake where it was and where it goes.
    const bool solid = r.inWorld && !r.controller && !r.trigger;
    if (solid) WakeBodiesNear(*r.own);
    // A controller's capsule stays upright whatever the object's rotation.
    if (r.controller)
        r.own->setWorldTransform(
            btTransform(btQuaternion::getIdentity(), ToBt(r.transform->position() + r.built.offset)));
    else
        r.own->setWorldTransform(PoseOf(r.transform, r.built.offset));
    // The world does not refresh the boxes of inactive objects by itself, so a moved static object
    // would otherwise be looked for at its old place.
    if (r.inWorld) world.updateSingleAabb(r.own.get());
    if (solid) WakeBodiesNear(*r.own);
}

// Does nothing for a collider that is already in the world, belongs to a body or has no usable
// shape. The collision object is made once and reused after RemoveOwn.
void PhysicsWorld::Impl::AddOwn(ColliderRec& r) {
    if (r.inWorld || r.body || !r.built.ok) return;
    if (!r.own) {
        r.own = std::make_unique<btCollisionObject>();
        r.own->setUserPointer(&r);
        r.own->setUserIndex(kOwnObject);
    }
    r.own->setCollisionShape(r.built.shape.get());
    int flags = 0;
    const int group = GroupOf(r);
    if (r.trigger) flags |= btCollisionObject::CF_NO_CONTACT_RESPONSE;
    if (r.controller)
        flags |= btCollisionObject::CF_KINEMATIC_OBJECT | btCollisionObject::CF_CHARACTER_OBJECT;
    else
        flags |= btCollisionObject::CF_STATIC_OBJECT;
    r.own->setCollisionFlags(flags);
    r.own->setUserIndex2(group == kStatic ? StepWorld::kRestingGeometry : 0);
    // Done while inWorld is still false, so it sets the transform and key without waking bodies;
    // addCollisionObject then works out the box from that transform.
    PlaceOwn(r);
    world.addCollisionObject(r.own.get(), group, MaskOf(group));
    NoteTreeInsert();
    // Static geometry sleeps (its box is updated when it moves); triggers and controllers stay awake.
    if (group == kStatic)
        r.own->forceActivationState(ISLAND_SLEEPING);
    else
        r.own->forceActivationState(DISABLE_DEACTIVATION);
    r.inWorld = true;
}

void PhysicsWorld::Impl::RemoveOwn(ColliderRec& r) {
    if (!r.inWorld) return;
    // Has to run before the removal and before a new shape replaces the old one, because the area
    // to wake comes from the current shape and transform.
    WakeBodiesNear(*r.own);  // what rested on it falls
    world.removeCollisionObject(r.own.get());
    r.inWorld = false;
}

// RemoveOwn comes first because the collision object points at the shape held in r.built, which is
// replaced here. A part of a body gets no object of its own; the whole body is rebuilt instead.
void PhysicsWorld::Impl::Rebuild(ColliderRec& r, const ColliderShape& spec, const Vec3& scale) {
    RemoveOwn(r);
    r.spec = spec;
    r.scale = scale;
    r.built = BuildShape(r.collider, spec, scale, r.body != nullptr);
    if (r.body) {
        r.body->shapeDirty = true;
        RebuildBody(*r.body);
    } else {
        AddOwn(r);
    }
}

void PhysicsWorld::Impl::ApplyBodySettings(BodyRec& b) {
    Rigidbody* rb = b.rb;
    // These copies are what SyncBodies compares with the component's fields to find changes.
    b.kinematic = rb->isKinematic;
    b.gravity = rb->useGravity;
    b.drag = rb->drag;
    b.angularDrag = rb->angularDrag;
    b.freezeRotation = rb->freezeRotation;
    if (b.mass != rb->mass) {
        if (!(rb->mass > 0) || !std::isfinite(rb->mass))
            LogError("Rigidbody on '" + b.go->name() + "': mass " + std::to_string(rb->mass) +
                     " must be positive; using 1");
        // The raw value is stored, not the repaired one, so an unchanged mass of -3 is reported
        // once and not at each sync. The simulation uses 1 for it.
        b.mass = rb->mass;
    }
    btRigidBody& body = *b.body;
    float mass = (b.mass > 0 && std::isfinite(b.mass)) ? b.mass : 1.0f;
    // Both flags are cleared first, since a mass of 0 makes Bullet set the static flag as well; a
    // body going from kinematic back to dynamic could not move with either left on.
    int flags =
        body.getCollisionFlags() & ~(btCollisionObject::CF_KINEMATIC_OBJECT | btCollisionObject::CF_STATIC_OBJECT);
    if (b.kinematic) {
        body.setCollisionFlags(flags | btCollisionObject::CF_KINEMATIC_OBJECT);
        body.setMassProps(0, btVector3(0, 0, 0));
        body.setLinearVelocity(btVector3(0, 0, 0));
        body.setAngularVelocity(btVector3(0, 0, 0));
    } else {
        body.setCollisionFlags(flags);
        btVector3 inertia(0, 0, 0);
        // A body without colliders has an empty compound, whose bounds give no usable inertia. It
        // gets a made-up one instead: mass 5 gives 0.5 about each axis.
        if (b.shape != b.compound.get() || b.compound->getNumChildShapes() > 0)
            b.shape->calculateLocalInertia(mass, inertia);
        else
            inertia = btVector3(mass, mass, mass) * 0.1f;
        body.setMassProps(mass, inertia);
    }
    body.updateInertiaTensor();
    body.setAngularFactor(b.freezeRotation ? 0.0f : 1.0f);
    // Used when the object is in no world and there is no clock to ask for the step length.
    double dt = 0.02;
    if (World* w = b.go->world()) dt = w->clock().fixedDeltaTime;
    body.setDamping(DampingOf(b.drag, dt), DampingOf(b.angularDrag, dt));
    // Without the flag, Bullet would hand the world's gravity to the body again whenever it is
    // added to the world.
    if (b.gravity)
        body.setFlags(body.getFlags() & ~BT_DISABLE_WORLD_GRAVITY);
    else
        body.setFlags(body.getFlags() | BT_DISABLE_WORLD_GRAVITY);
}

// Rebuilds the body's shape from its parts and puts it back into the world. It is taken out first
// because Bullet sorts a body by its flags, mass and group when it is added, and ApplyBodySettings
// may change the first two. The body is awake afterwards.
void PhysicsWorld::Impl::RebuildBody(BodyRec& b) {
    btRigidBody* body = b.body.get();
    if (body->isInWorld()) world.removeRigidBody(body);
    while (b.compound->getNumChildShapes() > 0)
        b.compound->removeChildShapeByIndex(b.compound->getNumChildShapes() - 1);
    // A body of one centred collider simulates that shape itself; a compound (one more level of
    // bounds and a child lookup in every contact) only where the body has several colliders or
    // one that sits off the body's centre.
    ColliderRec* only = nullptr;
    int usable = 0;
    for (ColliderRec* p : b.parts) {
        // Stays -1 for a part whose shape could not be built. With three parts of which the second
        // is bad, the others get child indices 0 and 1.
        p->childIndex = -1;
        if (!p->built.ok) continue;
        ++usable;
        only = p;
    }
    if (usable == 1 && only->built.offset == Vec3(0, 0, 0)) {
        only->childIndex = 0;
        b.shape = only->built.shape.get();
    } else {
        int child = 0;
        for (ColliderRec* p : b.parts) {
            if (!p->built.ok) continue;
            // No rotation is needed, since parts sit on the same object as the body; the offset
            // alone places them.
            b.compound->addChildShape(btTransform(btQuaternion::getIdentity(), ToBt(p->built.offset)),
                                      p->built.shape.get());
            p->childIndex = child++;
        }
        b.compound->recalculateLocalAabb();
        b.shape = b.compound.get();
    }
    body->setCollisionShape(b.shape);
    b.shapeDirty = false;
    // Needs the new b.shape, from which the inertia is worked out, and has to come before
    // addRigidBody.
    ApplyBodySettings(b);
    world.addRigidBody(body, kBody, MaskOf(kBody));
    NoteTreeInsert();
    // Resting bodies fall asleep and cost nothing per step; contacts with moving bodies, forces,
    // velocity changes and moves by code wake them.
    body->forceActivationState(ACTIVE_TAG);
    body->setSleepingThresholds(kSleepLinearSpeed, kSleepAngularSpeed);
    body->activate(true);
    // Comes after the mass is set, because Bullet turns the acceleration into a force with the
    // body's mass. It also gives zero to a body that has gravity switched off.
    body->setGravity(b.gravity ? world.getGravity() : btVector3(0, 0, 0));
}

void PhysicsWorld::Impl::WakeBodiesNear(const btCollisionObject& o) {
    btVector3 lo, hi;
    o.getCollisionShape()->getAabb(o.getWorldTransform(), lo, hi);
    // Resting bodies may be slightly apart from their support. With a top at y = 1 the search
    // reaches 1.05 and still finds a body whose box starts at 1.01.
    const btVector3 margin(0.05f, 0.05f, 0.05f);
    lo -= margin;
    hi += margin;
    for (auto& up : bodies) {
        btRigidBody& body = *up->body;
        // Bodies already awake need nothing, and those out of the world, as during teardown, are
        // left alone.
        if (body.isActive() || !body.isInWorld()) continue;
        btVector3 blo, bhi;
        body.getAabb(blo, bhi);
        if (TestAabbAgainstAabb2(lo, hi, blo, bhi)) body.activate(true);
    }
}

// Leaves the body marked dirty but not rebuilt, so the caller follows up with RebuildBody; that
// way several parts can be attached for one rebuild. The shape is built anew because a mesh on a
// body has to be convex.
void PhysicsWorld::Impl::AttachPart(BodyRec& b, ColliderRec& r) {
    RemoveOwn(r);
    r.body = &b;
    b.parts.push_back(&r);
    r.built = BuildShape(r.collider, r.spec, r.scale, true);
    b.shapeDirty = true;
}

void PhysicsWorld::Impl::DetachPart(ColliderRec& r) {
    BodyRec* b = r.body;
    if (!b) return;
    b->parts.erase(std::find(b->parts.begin(), b->parts.end(), &r));
    r.body = nullptr;
    r.childIndex = -1;
    // The body lets go of the part's shape here, so a caller may replace or free r.built
    // afterwards, but not before. The collider is left without a place in the simulation.
    RebuildBody(*b);
}

void PhysicsWorld::Impl::SyncColliders() {
    // Placements are looked at only when some transform changed since the last step's look
    // (each collider's key is current as of that look); the fields are looked at each step.
    const uint64_t moves = Transform::anyChangeCount();
    const bool moved = moves != stepMovesSeen;
    stepMovesSeen = moves;
    // When no transform changed, the stored key is passed back in, which makes SyncShape skip the
    // scale and placement checks but still compare the fields.
    for (auto& up : colliders) SyncShape(*up, moved ? PlacementKey(up->transform) : up->key);
    // SyncShape has just seen all colliders, so new ones no longer need extra care in
    // SyncPlacements.
    fresh.clear();
}

// Brings one collider up to date with its component: first the trigger switch, which changes how
// it is held in the world, then shape and scale, then placement. key is the placement key the
// caller wants it to match.
void PhysicsWorld::Impl::SyncShape(ColliderRec& r, uint64_t key) {
    Collider* c = r.collider;
    if (c->isTrigger != r.trigger && !r.controller) {
        // A collider turning into a trigger (or back) starts over with new contacts.
        EndContactsOf(&r);
        if (r.body)
            DetachPart(r);
        else
            RemoveOwn(r);
        r.trigger = c->isTrigger;
        BodyRec* owner = BodyOfObject(r.go);
        // A solid collider joins the body on its object; a trigger, or a collider without a body,
        // gets its own object and, for a mesh, real triangles instead of a hull.
        if (!r.trigger && owner) {
            AttachPart(*owner, r);
            RebuildBody(*owner);
        } else {
            r.built = BuildShape(c, r.spec, r.scale, false);
            AddOwn(r);
        }
    }
    ColliderShape spec;
    r.collider->Describe(spec);
    Vec3 scale = r.scale;
    // The scale is worked out from the parents, so it is read only when the key shows that
    // something moved.
    if (key != r.key) scale = r.transform->lossyScale();
    if (!(spec == r.spec) || scale != r.scale) Rebuild(r, spec, scale);
    // Rebuild may already have placed the collider and refreshed r.key through AddOwn; the
    // comparison then fails and the work is not done twice.
    if (key != r.key) PlaceOwn(r);
}

void PhysicsWorld::Impl::SyncBodies() {
    for (auto& up : bodies) {
        BodyRec& b = *up;
        Rigidbody* rb = b.rb;
        if (b.shapeDirty || rb->isKinematic != b.kinematic || rb->useGravity != b.gravity || rb->mass != b.mass ||
            rb->drag != b.drag || rb->angularDrag != b.angularDrag || rb->freezeRotation != b.freezeRotation)
            RebuildBody(b);
        uint64_t key = PlacementKey(b.transform);
        // WriteBackBodies stores the key after its own writes, so a difference here means the
        // transform was changed elsewhere.
        if (key != b.key) PlaceBody(b, key);
    }
}

void PhysicsWorld::Impl::PlaceBody(BodyRec& b, uint64_t key) {
    // Moved by code: a kinematic body carries its motion to what it pushes, others teleport.
    btTransform pose = PoseOf(b.transform);
    b.body->setWorldTransform(pose);
    // Bullet gets a kinematic body's velocity from the distance between this transform and the
    // world transform. Left at the old pose, a move of 0.1 in a step of 0.02 gives 5 units per
    // second; set to the new pose, the move has no speed.
    if (!b.kinematic) b.body->setInterpolationWorldTransform(pose);
    world.updateSingleAabb(b.body.get());
    b.body->activate(true);
    b.key = key;
    b.lastGood = pose;
}

// Lighter than the sync of a step: older colliders are checked for placement and scale alone, and
// changes to their other fields wait for the next step.
void PhysicsWorld::Impl::SyncPlacements() {
    // Queries between steps see moves made by code; when nothing moved since the last look,
    // there is nothing to check.
    const uint64_t moves = Transform::anyChangeCount();
    if (fresh.empty() && moves == movesSeen) return;
    movesSeen = moves;
    // Colliders added since the last step get the full check, because their fields may have been
    // set after Add. The list is left as it is; SyncColliders empties it.
    for (ColliderRec* r : fresh) SyncShape(*r, PlacementKey(r->transform));
    for (auto& up : colliders) {
        ColliderRec& r = *up;
        uint64_t key = PlacementKey(r.transform);
        if (key == r.key) continue;
        Vec3 scale = r.transform->lossyScale();
        // The shape has the scale baked in, so a changed scale needs a new shape and not just a
        // new transform.
        if (scale != r.scale) Rebuild(r, r.spec, scale);
        PlaceOwn(r);
    }
    for (auto& up : bodies) {
        uint64_t key = PlacementKey(up->transform);
        if (key != up->key) PlaceBody(*up, key);
    }
}

void PhysicsWorld::Impl::WriteBackBodies() {
    for (auto& up : bodies) {
        BodyRec& b = *up;
        if (b.kinematic || !b.body->isActive()) continue;  // a sleeping body has not moved
        const btTransform& t = b.body->getWorldTransform();
        Vec3 p = FromBt(t.getOrigin());
        Quat q = FromBt(t.getRotation());
        if (!Finite(p) || !std::isfinite(q.x) || !std::isfinite(q.y) || !std::isfinite(q.z) || !std::isfinite(q.w)) {
            // The transform still holds the last finite placement, as nothing was written to it.
            // The body goes back to lastGood with no velocity, so the bad numbers do not feed the
            // next step.
            LogError("Rigidbody on '" + b.go->name() + "': simulation produced a non-finite placement; body reset");
            b.body->setWorldTransform(b.lastGood);
            b.body->setInterpolationWorldTransform(b.lastGood);
            b.body->setLinearVelocity(btVector3(0, 0, 0));
            b.body->setAngularVelocity(btVector3(0, 0, 0));
            continue;
        }
        b.lastGood = t;
        b.transform->setPosition(p);
        // With rotation frozen the simulation does not turn the body, and the rotation set by code
        // is left untouched.
        if (!b.freezeRotation) b.transform->setRotation(glm::normalize(q));
        // Without this the next sync would take the write for a move by code, and PlaceBody would
        // wake the body each step, so it could never fall asleep.
        b.key = PlacementKey(b.transform);
    }
}

//--- Joints -----------------------------------------------------------------------------------

void PhysicsWorld::Impl::DropConstraint(JointRec& j) {
    if (!j.constraint) return;
    // The world keeps a plain pointer to the constraint, so it has to be told before the
    // constraint is freed.
    world.removeConstraint(j.constraint.get());
    j.constraint.reset();
}

// Fixes body a to body b, or to the world when j.b is null, in the relative pose they have at this
// moment. It reads the bodies' transforms, so they must be synced first, as OnFixedStep does.
void PhysicsWorld::Impl::FormJoint(JointRec& j) {
    FixedJoint* fj = j.joint;
    const btTransform& poseA = j.a->body->getWorldTransform();
    Vec3 anchorWorld = fj->transform()->TransformPoint(fj->anchor);
    btTransform frameA(btQuaternion::getIdentity(), poseA.inverse() * ToBt(anchorWorld));
    btRigidBody& other = j.b ? *j.b->body : btTypedConstraint::getFixedBody();
    btTransform poseB = j.b ? j.b->body->getWorldTransform() : btTransform::getIdentity();
    // Expresses frame A in b's space, so the two frames coincide at the start and the joint does
    // not jerk. With a at (0, 2, 0), b at the origin, no rotation and a zero anchor, frame B sits
    // at (0, 2, 0).
    btTransform frameB = poseB.inverse() * poseA * frameA;
    j.constraint = std::make_unique<btFixedConstraint>(*j.a->body, other, frameA, frameB);
    // An infinite force means unbreakable and leaves Bullet's default limit in place. Otherwise
    // the force becomes an impulse per step: 100 at a step of 0.02 gives 2.
    if (std::isfinite(fj->breakForce)) {
        double dt = 0.02;
        if (World* w = fj->gameObject()->world()) dt = w->clock().fixedDeltaTime;
        j.constraint->setBreakingImpulseThreshold(btScalar(std::max(0.0f, fj->breakForce) * dt));
    }
    // Passing true switches off collisions between the two joined bodies.
    world.addConstraint(j.constraint.get(), true);
    j.appliedAnchor = fj->anchor;
}

// Forms, renews and releases joints so that they match their components. Add leaves a joint
// without a constraint, so the work starts here, once the colliders and bodies of the step are in
// place.
void PhysicsWorld::Impl::SyncJoints() {
    for (auto& up : joints) {
        JointRec& j = *up;
        FixedJoint* fj = j.joint;
        // A broken joint stays broken; later changes to its fields do not form it again.
        if (fj->broken_) continue;
        if (j.constraint && !j.constraint->isEnabled()) {
            // Bullet switches a constraint off when its breaking impulse is exceeded.
            DropConstraint(j);
            fj->broken_ = true;
            Log("FixedJoint on '" + fj->gameObject()->name() + "' broke");
            continue;
        }
        // Remove(Rigidbody) leaves the name here. It is reported only if the joint itself is still
        // around at this step.
        if (!j.lostName.empty()) {
            LogError("FixedJoint on '" + fj->gameObject()->name() + "': connected body '" + j.lostName +
                     "' left the simulation; the joint is released");
            j.lostName.clear();
        }
        BodyRec* a = BodyOfObject(fj->gameObject());
        Rigidbody* target = fj->connectedBody.get();
        BodyRec* b = target ? target->rec_ : nullptr;
        const bool same = a == j.a && target == j.appliedTarget && b == j.b && fj->anchor == j.appliedAnchor;
        if (j.constraint && same) continue;
        // A failed joint is tried again only when a body, the target or the anchor changes, so its
        // error is logged once and not at each step.
        if (!same) j.failed = false;
        DropConstraint(j);
        // The inputs are stored before the checks, so that a failure is remembered together with
        // what caused it.
        j.a = a;
        j.b = b;
        j.appliedTarget = target;
        j.appliedAnchor = fj->anchor;
        if (j.failed) continue;
        if (!a) {
            LogError("FixedJoint on '" + fj->gameObject()->name() + "' needs a Rigidbody on its object");
            j.failed = true;
            continue;
        }
        if (target && (!b || target->IsDestroyPending())) {
            LogError("FixedJoint on '" + fj->gameObject()->name() + "': connected body '" +
                     target->gameObject()->name() + "' is not in the simulation; the body stays free");
            j.failed = true;
            continue;
        }
        if (j.hadTarget && !target) {
            // The connected body went away; the body stays free rather than freezing in the air.
            j.failed = true;
            continue;
        }
        if (b == a) {
            LogError("FixedJoint on '" + fj->gameObject()->name() + "' cannot connect a body to itself");
            j.failed = true;
            continue;
        }
        // Reached without a target, the joint holds the body to the world. The flag keeps that
        // case apart from a joint whose target has since disappeared.
        j.hadTarget = target != nullptr;
        FormJoint(j);
    }
}

//--- PhysicsWorld -----------------------------------------------------------------------------

PhysicsWorld::PhysicsWorld() : impl_(std::make_unique<Impl>()) {}
PhysicsWorld::~PhysicsWorld() = default;

Vec3 PhysicsWorld::gravity() const { return FromBt(impl_->world.getGravity()); }

void PhysicsWorld::setGravity(const Vec3& g) {
    if (!Finite(g)) {
        LogError("gravity ignored: not a finite vector");
        return;
    }
    impl_->world.setGravity(ToBt(g));
    // Bullet's own call passes gravity on to active bodies only. Sleeping ones are set and woken
    // here, so that they react to the change as well.
    for (auto& b : impl_->bodies) {
        b->body->setGravity(b->gravity ? ToBt(g) : btVector3(0, 0, 0));
        b->body->activate(true);
    }
}

size_t PhysicsWorld::colliderCount() const { return impl_->colliders.size(); }
size_t PhysicsWorld::bodyCount() const { return impl_->bodies.size(); }

// Brings colliders and bodies up to date without stepping; joints are left for the next step.
void PhysicsWorld::SyncTransforms() {
    impl_->SyncColliders();
    impl_->SyncBodies();
}

// Registers a collider; a second call for the same one has no effect. A solid collider on an
// object with a body becomes part of that body, while triggers and controllers keep their own
// object.
void PhysicsWorld::Add(Collider* c) {
    if (c->rec_) return;
    if (!pickerInstalled_ && c->gameObject()->world()) {
        pickerInstalled_ = true;
        InstallWorldPicker(*c->gameObject()->world());
    }
    auto up = std::make_unique<ColliderRec>();
    ColliderRec& r = *up;
    r.collider = c;
    r.go = c->gameObject();
    r.transform = c->transform();
    r.controller = dynamic_cast<CharacterController*>(c) != nullptr;
    r.trigger = c->isTrigger && !r.controller;
    r.index = impl_->colliders.size();
    c->rec_ = &r;
    impl_->colliders.push_back(std::move(up));
    // Lets a query before the next step see fields that are set after this call.
    impl_->fresh.push_back(&r);
    c->Describe(r.spec);
    r.scale = r.transform->lossyScale();
    r.key = PlacementKey(r.transform);
    BodyRec* owner = (r.trigger || r.controller) ? nullptr : BodyOfObject(r.go);
    if (owner) {
        impl_->AttachPart(*owner, r);
        impl_->RebuildBody(*owner);
    } else {
        r.built = BuildShape(c, r.spec, r.scale, false);
        impl_->AddOwn(r);
    }
}

// Contacts are ended first, while the record is still whole. The pointer in fresh must go too, or
// SyncPlacements would follow it after the record is freed.
void PhysicsWorld::Remove(Collider* c) {
    ColliderRec* r = c->rec_;
    if (!r) return;
    impl_->EndContactsOf(r);
    auto& fresh = impl_->fresh;
    fresh.erase(std::remove(fresh.begin(), fresh.end(), r), fresh.end());
    if (r->body)
        impl_->DetachPart(*r);
    else
        impl_->RemoveOwn(*r);
    c->rec_ = nullptr;
    EraseRec(impl_->colliders, r);
}

void PhysicsWorld::Add(Rigidbody* rb) {
    if (rb->rec_) return;
    auto up = std::make_unique<BodyRec>();
    BodyRec& b = *up;
    b.rb = rb;
    b.go = rb->gameObject();
    b.transform = rb->transform();
    b.mass = rb->mass;
    // Reported here because b.mass is already set, so ApplyBodySettings sees no change and stays
    // quiet.
    if (!(b.mass > 0) || !std::isfinite(b.mass))
        LogError("Rigidbody on '" + b.go->name() + "': mass " + std::to_string(rb->mass) +
                 " must be positive; using 1");
    b.compound = std::make_unique<btCompoundShape>();
    // The mass of 1 and the empty compound are placeholders; RebuildBody puts in the real shape,
    // mass and damping before the body enters the world.
    btRigidBody::btRigidBodyConstructionInfo info(1, nullptr, b.compound.get());
    b.body = std::make_unique<btRigidBody>(info);
    b.body->setUserPointer(&b);
    b.body->setUserIndex(kBodyObject);
    b.lastGood = PoseOf(b.transform);
    b.body->setWorldTransform(b.lastGood);
    b.body->setInterpolationWorldTransform(b.lastGood);
    b.key = PlacementKey(b.transform);
    b.index = impl_->bodies.size();
    rb->rec_ = &b;
    impl_->bodies.push_back(std::move(up));
    // Takes over colliders that were registered before the body. rec_ is already set, so GroupOf
    // now puts triggers into the body group. The solid parts share the single rebuild after the
    // loop.
    for (auto& c : b.go->components()) {
        auto* col = dynamic_cast<Collider*>(c.get());
        if (!col || !col->rec_) continue;
        ColliderRec& r = *col->rec_;
        if (r.controller) continue;
        if (r.trigger) {  // regroup as a trigger that moves with a body
            impl_->RemoveOwn(r);
            impl_->AddOwn(r);
        } else {
            impl_->AttachPart(b, r);
        }
    }
    impl_->RebuildBody(b);
    if (!rb->isKinematic) {
        // Gives back the velocity that Remove saved, so taking a body out and adding it again does
        // not stop it.
        b.body->setLinearVelocity(ToBt(rb->velocity_));
        b.body->setAngularVelocity(ToBt(rb->angularVelocity_));
    }
}

void PhysicsWorld::Remove(Rigidbody* rb) {
    BodyRec* b = rb->rec_;
    if (!b) return;
    rb->velocity_ = FromBt(b->body->getLinearVelocity());
    rb->angularVelocity_ = FromBt(b->body->getAngularVelocity());
    // Constraints go before the body they refer to. The joint records stay, and SyncJoints decides
    // at the next step what becomes of them.
    for (auto& j : impl_->joints) {
        if (j->a != b && j->b != b) continue;
        impl_->DropConstraint(*j);
        // Reported at the next step, so a scene unloading both sides stays quiet.
        if (j->b == b && j->a) j->lostName = b->go->name();
        if (j->a == b) j->a = nullptr;
        if (j->b == b) j->b = nullptr;
    }
    impl_->world.removeRigidBody(b->body.get());
    std::vector<ColliderRec*> parts = b->parts;
    b->parts.clear();
    rb->rec_ = nullptr;
    for (ColliderRec* r : parts) {
        r->body = nullptr;
        r->childIndex = -1;
        // Without the body the collider stands alone as static geometry, so a mesh changes from
        // its hull back to triangles.
        r->built = BuildShape(r->collider, r->spec, r->scale, false);
        impl_->AddOwn(*r);
    }
    for (auto& c : b->go->components()) {
        auto* col = dynamic_cast<Collider*>(c.get());
        // rec_ is null by now, so adding the triggers again puts them into the static group.
        if (col && col->rec_ && col->rec_->trigger && col->rec_->inWorld) {
            impl_->RemoveOwn(*col->rec_);
            impl_->AddOwn(*col->rec_);
        }
    }
    EraseRec(impl_->bodies, b);
}

// Forms no constraint yet. Waiting for SyncJoints means the joint and its two bodies may be added
// in any order before the step.
void PhysicsWorld::Add(FixedJoint* j) {
    if (j->rec_) return;
    auto up = std::make_unique<JointRec>();
    up->joint = j;
    up->index = impl_->joints.size();
    j->rec_ = up.get();
    impl_->joints.push_back(std::move(up));
}

void PhysicsWorld::Remove(FixedJoint* j) {
    JointRec* r = j->rec_;
    if (!r) return;
    impl_->DropConstraint(*r);
    j->rec_ = nullptr;
    EraseRec(impl_->joints, r);
}

void PhysicsWorld::OnObjectRemoved(GameObject* go) {
    // Components normally left in OnDisable; make sure nothing points at the object.
    for (auto& c : go->components()) {
        if (auto* col = dynamic_cast<Collider*>(c.get()))
            Remove(col);
        else if (auto* j = dynamic_cast<FixedJoint*>(c.get()))
            Remove(j);
    }
    // Bodies go in a second pass: removed earlier, a body would put its solid colliders back into
    // the world as static geometry just before they leave.
    for (auto& c : go->components())
        if (auto* rb = dynamic_cast<Rigidbody*>(c.get())) Remove(rb);
}

// Runs one step: the components' changes go in, Bullet simulates, and the results come out as
// transforms and events. Colliders are synced before bodies, and bodies before joints, since each
// stage relies on the one before. Transforms are written back before DeliverEvents, so callbacks
// see the placements of this step.
void PhysicsWorld::OnFixedStep(double dt) {
    Impl& m = *impl_;
    m.SyncColliders();
    m.SyncBodies();
    m.SyncJoints();
    // Taken after the sync and before the simulation, because the solver changes the velocity of a
    // body that hits something.
    for (auto& b : m.bodies) b->preStepVelocity = FromBt(b->body->getLinearVelocity());
    // With zero substeps Bullet advances by exactly dt in one go, without its own time accumulator
    // or interpolation; the caller is in charge of the step length.
    m.world.stepSimulation(btScalar(dt), 0, btScalar(dt));
    m.TidyTreesAfterStep();
    m.WriteBackBodies();
    m.GatherPairs();
    m.MakeEvents();
    m.DeliverEvents();
}

// Appends the triangles of solid colliders that belong to no body; even a kinematic body keeps its
// colliders out. The lists are not cleared here, and an empty keep accepts all of them.
void PhysicsWorld::CollectStaticGeometry(std::vector<Vec3>& verts, std::vector<int>& indices,
                                         const std::function<bool(const Collider*)>& keep) const {
    for (auto& r : impl_->colliders) {
        if (r->trigger || r->controller || r->body || !r->built.ok) continue;
        if (keep && !keep(r->collider)) continue;
        r->collider->AppendTriangles(verts, indices);
    }
}

// Null when there is no current world, so callers check before use.
PhysicsWorld* CurrentPhysics() {
    World* w = World::Current();
    return w ? w->GetSystem<PhysicsWorld>() : nullptr;
}

}  // namespace tabby

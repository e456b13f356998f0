// Queries against the simulation: ray casts and the character controller's swept moves.
#include <algorithm>
#include <cmath>

#include "engine/core/clock.h"
#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/physics/character_controller.h"
#include "engine/physics/collision.h"
#include "engine/physics/internal/physics_world_impl.h"

namespace tabby {

using namespace physics_detail;

namespace {

// The cut is made in PrepareRay, so it holds for both Raycast and RaycastAll.
constexpr float kLongestRay = 1e5f;      // rays longer than this are cut (Bullet's float precision)
constexpr float kControllerGap = 0.01f;  // a controller stops this far short of what it meets

// The user index tells which record type sits behind the user pointer, so it is checked before the
// cast: kOwnObject for a collider's own object, kBodyObject for a rigid body. Anything else gives
// null, which the filters below treat as not to be hit.
GameObject* ObjectOf(const btCollisionObject* o) {
    if (o->getUserIndex() == kOwnObject) return static_cast<const ColliderRec*>(o->getUserPointer())->go;
    if (o->getUserIndex() == kBodyObject) return static_cast<const BodyRec*>(o->getUserPointer())->go;
    return nullptr;
}

// A rigid body's object does not count as a trigger, because a trigger keeps its own collision
// object even when its game object has a body.
bool IsTriggerObject(const btCollisionObject* o) {
    return o->getUserIndex() == kOwnObject && static_cast<const ColliderRec*>(o->getUserPointer())->trigger;
}

struct RayFilter {
    uint32_t mask;
    bool hitTriggers;
    bool Accept(const btCollisionObject* o) const {
        GameObject* go = ObjectOf(o);
        if (!go || !LayerMask::Contains(mask, go->layer())) return false;
        return hitTriggers || !IsTriggerObject(o);
    }
};

// Keeps the nearest hit.
struct NearestRay : btCollisionWorld::RayResultCallback {
    RayFilter filter;
    int part = -1;
    btVector3 normal;
    explicit NearestRay(RayFilter f) : filter(f) {}
    // Runs on the broadphase proxy before the exact shape test. It replaces Bullet's own group and
    // mask check, so rays go by layers and not by collision groups.
    bool needsCollision(btBroadphaseProxy* proxy) const override {
        return filter.Accept(static_cast<const btCollisionObject*>(proxy->m_clientObject));
    }
    btScalar addSingleResult(btCollisionWorld::LocalRayResult& r, bool normalInWorld) override {
        // The fraction starts at 1, the end of the ray. After a hit at 0.3, one at 0.4 is dropped;
        // the returned fraction also lets Bullet cut the rest of its search there.
        if (r.m_hitFraction >= m_closestHitFraction) return m_closestHitFraction;
        m_closestHitFraction = r.m_hitFraction;
        m_collisionObject = r.m_collisionObject;
        // Bullet puts a compound's child index or a mesh's triangle index here; a hit without
        // shape info gives -1. Raycast hands it to RecOf to get from the collision object to the
        // collider.
        part = r.m_localShapeInfo ? r.m_localShapeInfo->m_triangleIndex : -1;
        normal =
            normalInWorld ? r.m_hitNormalLocal : m_collisionObject->getWorldTransform().getBasis() * r.m_hitNormalLocal;
        return r.m_hitFraction;
    }
};

// Keeps every hit, nearest per collider.
struct EveryRay : btCollisionWorld::RayResultCallback {
    RayFilter filter;
    const PhysicsWorld::Impl& impl;
    // The caller's list, filled while the ray test runs, so it has to outlive the callback.
    std::vector<RaycastHit>& out;
    Vec3 origin, dir;
    float length;
    EveryRay(RayFilter f, const PhysicsWorld::Impl& m, std::vector<RaycastHit>& o, Vec3 from, Vec3 d, float len)
        : filter(f), impl(m), out(o), origin(from), dir(d), length(len) {}
    bool needsCollision(btBroadphaseProxy* proxy) const override {
        return filter.Accept(static_cast<const btCollisionObject*>(proxy->m_clientObject));
    }
    btScalar addSingleResult(btCollisionWorld::LocalRayResult& r, bool normalInWorld) override {
        m_collisionObject = r.m_collisionObject;
        int part = r.m_localShapeInfo ? r.m_localShapeInfo->m_triangleIndex : -1;
        // One body can carry several colliders, so the collider is looked up for each hit and the
        // list is kept per collider, not per collision object.
        ColliderRec* rec = impl.RecOf(r.m_collisionObject, part);
        if (!rec) return m_closestHitFraction;
        btVector3 n = normalInWorld ? r.m_hitNormalLocal
                                    : r.m_collisionObject->getWorldTransform().getBasis() * r.m_hitNormalLocal;
        // Fractions run from 0 to 1 over the whole ray: with length 50, a fraction of 0.2 is a
        // distance of 10.
        float d = r.m_hitFraction * length;
        // A mesh can report several triangles along one ray. For a collider already listed, a hit
        // at distance 3 replaces one at 5, and a farther one is dropped.
        for (auto& h : out)
            if (h.collider == rec->collider) {
                if (d < h.distance) h = RaycastHit{origin + dir * d, glm::normalize(FromBt(n)), d, rec->collider};
                return m_closestHitFraction;
            }
        out.push_back(RaycastHit{origin + dir * d, glm::normalize(FromBt(n)), d, rec->collider});
        return m_closestHitFraction;  // keep going: every hit is wanted
    }
};

// Checks a ray and works out its length; false (with an error line) for a bad ray.
bool PrepareRay(const Ray& ray, float maxDistance, Vec3& dir, float& length) {
    // Infinity is a legal maxDistance and is cut to kLongestRay below; NaN is refused because it
    // has no place in the comparisons that follow.
    if (!Finite(ray.origin) || !Finite(ray.direction) || std::isnan(maxDistance)) {
        LogError("ray cast ignored: origin, direction or distance is not a finite number");
        return false;
    }
    float len = glm::length(ray.direction);
    if (len < 1e-12f) {
        LogError("ray cast ignored: the direction is zero");
        return false;
    }
    // With unit length, dir times a distance is a true offset along the ray: a direction of (0, 0,
    // 5) becomes (0, 0, 1).
    dir = ray.direction / len;
    length = std::min(maxDistance, kLongestRay);
    // A zero or negative distance is an empty ray: no hit, and no error line either.
    return length > 0;
}

bool HitsTriggers(QueryTriggerInteraction q, bool global) {
    // A value other than Collide or UseGlobal leaves triggers out, whatever the global setting
    // says.
    return q == QueryTriggerInteraction::Collide || (q == QueryTriggerInteraction::UseGlobal && global);
}

// Sweeps of the controller's capsule: solid things only, never itself.
struct ControllerSweep : btCollisionWorld::ClosestConvexResultCallback {
    const btCollisionObject* self;
    ControllerSweep(const btCollisionObject* me, const btVector3& from, const btVector3& to)
        : ClosestConvexResultCallback(from, to), self(me) {}
    bool needsCollision(btBroadphaseProxy* proxy) const override {
        auto* o = static_cast<const btCollisionObject*>(proxy->m_clientObject);
        // AddOwn gives triggers the no-response flag, so the controller passes through them.
        // Bullet's groups are not consulted here, which is what lets the sweep meet static
        // geometry: MaskOf keeps kController and kStatic apart.
        if (o == self || (o->getCollisionFlags() & btCollisionObject::CF_NO_CONTACT_RESPONSE)) return false;
        return ObjectOf(o) != nullptr;
    }
};

// Pushes out of whatever the controller's capsule overlaps.
struct Penetration : btCollisionWorld::ContactResultCallback {
    const btCollisionObject* self;
    btVector3 push{0, 0, 0};
    explicit Penetration(const btCollisionObject* me) : self(me) {}
    bool needsCollision(btBroadphaseProxy* proxy) const override {
        auto* o = static_cast<const btCollisionObject*>(proxy->m_clientObject);
        return o != self && !(o->getCollisionFlags() & btCollisionObject::CF_NO_CONTACT_RESPONSE) && ObjectOf(o);
    }
    btScalar addSingleResult(btManifoldPoint& cp, const btCollisionObjectWrapper* w0, int, int,
                             const btCollisionObjectWrapper*, int, int) override {
        float d = cp.getDistance();
        // A positive distance is a gap and zero a bare touch; a negative one is overlap that has
        // to be undone.
        if (d >= 0) return 0;
        btVector3 n = cp.m_normalWorldOnB;  // from the other towards the first object
        // The normal points towards the first object of the pair. When that is not the controller,
        // it is turned so that the push still leads away from the obstacle.
        if (w0->getCollisionObject() != self) n = -n;
        // Sunk 0.2 into a floor, d is -0.2 and n is (0, 1, 0), so want is (0, 0.2, 0). A second
        // floor contact of depth 0.15 leaves the push at 0.2, not 0.35.
        btVector3 want = n * -d;
        // Keep the deepest push along each axis rather than summing overlapping contacts.
        for (int i = 0; i < 3; ++i)
            if (std::abs(want[i]) > std::abs(push[i])) push[i] = want[i];
        return 0;
    }
};

}  // namespace

// Finds the nearest accepted hit. The hit argument is written only on success, so the caller's
// value survives a miss or a refused ray.
bool PhysicsWorld::Raycast(const Ray& ray, RaycastHit& hit, float maxDistance, uint32_t layerMask,
                           QueryTriggerInteraction q) {
    Vec3 dir;
    float length;
    if (!PrepareRay(ray, maxDistance, dir, length)) return false;
    // Takes in moves made by code since the last look; without it the ray would meet colliders at
    // their old places.
    impl_->SyncPlacements();
    NearestRay cb(RayFilter{layerMask, HitsTriggers(q, queriesHitTriggers)});
    btVector3 from = ToBt(ray.origin), to = ToBt(ray.origin + dir * length);
    impl_->world.rayTest(from, to, cb);
    if (!cb.hasHit()) return false;
    ColliderRec* rec = impl_->RecOf(cb.m_collisionObject, cb.part);
    if (!rec) return false;
    hit.distance = cb.m_closestHitFraction * length;
    hit.point = ray.origin + dir * hit.distance;
    hit.normal = glm::normalize(FromBt(cb.normal));
    hit.collider = rec->collider;
    return true;
}

int PhysicsWorld::RaycastAll(const Ray& ray, std::vector<RaycastHit>& out, float maxDistance, uint32_t layerMask,
                             QueryTriggerInteraction q) {
    // Cleared before the ray is checked, so that the list and the returned count agree even for a
    // refused ray.
    out.clear();
    Vec3 dir;
    float length;
    if (!PrepareRay(ray, maxDistance, dir, length)) return 0;
    impl_->SyncPlacements();
    EveryRay cb(RayFilter{layerMask, HitsTriggers(q, queriesHitTriggers)}, *impl_, out, ray.origin, dir, length);
    impl_->world.rayTest(ToBt(ray.origin), ToBt(ray.origin + dir * length), cb);
    // Bullet reports hits in the order of its tree walk, so nearest first has to be made here.
    std::sort(out.begin(), out.end(), [](const RaycastHit& a, const RaycastHit& b) { return a.distance < b.distance; });
    return int(out.size());
}

// Moves the capsule in stages: out of overlaps, then by sweeps that slide along what they meet,
// then a short probe for ground; after that the position is stored and the collision callbacks
// run. The result combines kCollided flags. groundNormal is written only when ground is found, so
// the caller provides its starting value.
int PhysicsWorld::MoveController(CharacterController* cc, const Vec3& motion, Vec3& groundNormal) {
    Impl& m = *impl_;
    ColliderRec* r = cc->rec_;
    Transform* t = cc->transform();
    // A controller that is not in the simulation takes the whole motion unhindered and reports no
    // contact.
    if (!r || !r->built.ok || !r->inWorld) {
        t->setPosition(t->position() + motion);
        return 0;
    }
    // Must come before shape and offset are read: a changed scale makes this call rebuild the
    // collider, which replaces r->built.
    impl_->SyncPlacements();
    auto* shape = static_cast<btConvexShape*>(r->built.shape.get());
    const Vec3 offset = r->built.offset;
    // From here pos is the capsule's centre; the offset is taken off again before the transform is
    // written. It is not rotated, since the capsule stays upright.
    Vec3 pos = t->position() + offset;
    auto place = [&](const Vec3& p) {
        r->own->setWorldTransform(btTransform(btQuaternion::getIdentity(), ToBt(p)));
        m.world.updateSingleAabb(r->own.get());
    };
    // Start from a free place: push out of anything the capsule overlaps.
    for (int i = 0; i < 3; ++i) {
        // contactTest reads the object's own transform, so the object goes to pos first. There are
        // up to three rounds because leaving one obstacle can lead into another; a push shorter
        // than 0.00001 ends them early.
        place(pos);
        Penetration pen(r->own.get());
        m.world.contactTest(r->own.get(), pen);
        if (pen.push.length2() < 1e-10f) break;
        pos += FromBt(pen.push);
    }
    // Ground is a surface whose normal lies within slopeLimit of straight up. At 45 degrees the
    // cosine is about 0.707, so a normal with y = 0.8 counts as below and one with y = 0.6 as a
    // side.
    const float cosSlope = std::cos(Clamp(cc->slopeLimit, 0.0f, 90.0f) * kDeg2Rad);
    int flags = 0;
    auto classify = [&](const Vec3& n) {
        if (n.y >= cosSlope) {
            flags |= kCollidedBelow;
            groundNormal = n;
        } else if (n.y <= -0.5f) {
            // A y of -0.5 or less is a level ceiling or one tilted by up to 60 degrees.
            flags |= kCollidedAbove;
        } else {
            flags |= kCollidedSides;
        }
    };
    // What the moves of this call run into (the ground probe below does not count).
    struct Hit {
        Collider* collider;
        Vec3 point, normal;
    };
    std::vector<Hit> hits;
    const btCollisionObject* lastHit = nullptr;
    Vec3 lastPoint{0, 0, 0};
    auto sweep = [&](const Vec3& from, const Vec3& to, float& fraction, Vec3& normal) {
        ControllerSweep cb(r->own.get(), ToBt(from), ToBt(to));
        // The sweep gets its start and end as arguments, so the controller's object need not be
        // moved for it; the callback knows that object merely to skip it.
        m.world.convexSweepTest(shape, btTransform(btQuaternion::getIdentity(), ToBt(from)),
                                btTransform(btQuaternion::getIdentity(), ToBt(to)), cb, 0);
        if (!cb.hasHit()) return false;
        fraction = cb.m_closestHitFraction;
        normal = glm::normalize(FromBt(cb.m_hitNormalWorld));
        lastHit = cb.m_hitCollisionObject;
        lastPoint = FromBt(cb.m_hitPointWorld);
        return true;
    };
    Vec3 remaining = motion;
    // Each pass goes up to the first obstacle and keeps the part of the motion that runs along it,
    // which lets the controller slide into corners. What is left after four passes is dropped.
    for (int iter = 0; iter < 4; ++iter) {
        float len = glm::length(remaining);
        if (len < 1e-6f) break;
        Vec3 dir = remaining / len;
        float frac;
        Vec3 n;
        if (!sweep(pos, pos + remaining, frac, n)) {
            pos += remaining;
            break;
        }
        // Stopping short keeps the next sweep from starting in contact. With len 1 and frac 0.5,
        // moved is 0.49; an obstacle nearer than the gap gives 0 rather than a step back.
        float moved = std::max(0.0f, frac * len - kControllerGap);
        pos += dir * moved;
        classify(n);
        if (ColliderRec* other = lastHit ? m.RecOf(lastHit, -1) : nullptr; other && other->collider) {
            bool known = false;
            for (auto& h : hits) known = known || h.collider == other->collider;
            if (!known) hits.push_back(Hit{other->collider, lastPoint, n});
        }
        // Removes the part of the leftover that points into the surface: (0.3, -0.2, 0) on a floor
        // with normal (0, 1, 0) becomes (0.3, 0, 0).
        Vec3 rest = dir * (len - moved);
        rest -= n * glm::dot(rest, n);
        remaining = rest;
    }
    // Resting on the ground counts as touching it even when this move did not reach it.
    if (!(flags & kCollidedBelow) && motion.y <= 0) {
        // A skinWidth of 0.08 makes the probe 0.1 long. The gaps are added because a controller at
        // rest hovers kControllerGap above its floor. Upward motion skips the probe, so a jump is
        // not reported as grounded by it.
        float probe = std::max(cc->skinWidth, 0.0f) + 2 * kControllerGap;
        float frac;
        Vec3 n;
        if (sweep(pos, pos - Vec3(0, probe, 0), frac, n) && n.y >= cosSlope) {
            flags |= kCollidedBelow;
            groundNormal = n;
        }
    }
    t->setPosition(pos - offset);
    // Takes the collision object along and refreshes its key, so SyncPlacements does not see this
    // move as a new one. The record is not used after this, which matters because a callback below
    // may remove the collider.
    m.PlaceOwn(*r);

    // Running into something is a collision of both sides: an enter when the contact begins,
    // none while the controller keeps pressing against or brushing along it (a hit within the
    // last few frames), a new one after it let go.
    constexpr int64_t kContactFrames = 6;
    const int64_t frame = Time::frameCount();
    std::vector<Hit> fresh;
    auto& touching = cc->touching_;
    // Forgets touches whose collider is gone or that have aged out: last touched in frame 100, a
    // collider is still known in frame 106 and new again in 107.
    touching.erase(std::remove_if(touching.begin(), touching.end(),
                                  [&](const CharacterController::Touch& t) {
                                      return !t.collider || frame - t.frame > kContactFrames;
                                  }),
                   touching.end());
    for (auto& h : hits) {
        bool known = false;
        for (auto& t : touching)
            if (t.collider.get() == h.collider) {
                t.frame = frame;
                known = true;
            }
        if (!known) {
            // All touches are recorded before the first callback runs. The callbacks walk the
            // local list fresh, so a nested move of this controller cannot change the list under
            // them.
            touching.push_back({Ref<Collider>(h.collider), frame});
            fresh.push_back(h);
        }
    }
    float dt = Time::deltaTime();
    // This is the requested motion over time, not the distance covered; a zero frame time gives
    // zero instead of a division by zero.
    const Vec3 velocity = dt > 0 ? motion / dt : Vec3(0);
    // Both sides are held as Ref and read again for each side, because a callback may destroy
    // either collider.
    Ref<CharacterController> self(cc);
    for (auto& h : fresh) {
        Ref<Collider> otherRef(h.collider);
        for (int sideIndex = 0; sideIndex < 2; ++sideIndex) {
            Collider* me = sideIndex == 0 ? static_cast<Collider*>(self.get()) : otherRef.get();
            Collider* other = sideIndex == 0 ? otherRef.get() : static_cast<Collider*>(self.get());
            if (!me || !other) break;  // a callback removed one side
            Collision c;
            c.collider = other;
            c.gameObject = other->gameObject();
            c.transform = other->transform();
            c.rigidbody = other->attachedRigidbody();
            // The other side's velocity as seen from me, with the obstacle taken as still: the
            // controller gets -velocity, the obstacle velocity. The contact normal is turned in
            // the same way.
            c.relativeVelocity = sideIndex == 0 ? -velocity : velocity;
            c.contacts.push_back({h.point, sideIndex == 0 ? h.normal : -h.normal, 0, me, other});
            GameObject* go = me->gameObject();
            if (!go->activeInHierarchy()) continue;
            const auto& comps = go->components();
            // Goes by index and reads the size afresh each time, because a callback may add
            // components and so invalidate iterators.
            for (size_t i = 0; i < comps.size(); ++i)
                if (auto* b = dynamic_cast<Behaviour*>(comps[i].get()); b && !b->IsDestroyPending())
                    b->OnCollisionEnter(c);
        }
    }
    return flags;
}

}  // namespace tabby

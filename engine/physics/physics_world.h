// PhysicsWorld: the world system that runs the simulation (on Bullet, hidden in this folder's
// .cpp files). Colliders, bodies and joints join it in OnEnable and leave it in OnDisable.
//
// One fixed step (after FixedUpdate): transforms moved by code are synced into the simulation,
// the simulation advances, bodies write their placement back to their transforms, then contacts
// are delivered to every behaviour of the objects involved: OnTriggerEnter / OnTriggerStay
// (every step) / OnTriggerExit and OnCollisionEnter / Stay / Exit. A trigger pair reports only
// when one side has a rigid body or a character controller. A collider leaving the simulation
// (disabled, deactivated, destroyed) ends its contacts at once: the other side gets its Exit
// while the leaving collider is still alive.
#pragma once
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "engine/core/world.h"
#include "engine/physics/layer_mask.h"
#include "engine/physics/raycast_hit.h"
#include "engine/render/ray.h"

namespace tabby {

class Collider;
class CharacterController;
class FixedJoint;
class Rigidbody;
enum class ForceMode;

// Whether ray casts hit trigger colliders.
enum class QueryTriggerInteraction { UseGlobal, Ignore, Collide };

class PhysicsWorld : public WorldSystem {
public:
    PhysicsWorld();
    ~PhysicsWorld() override;

    Vec3 gravity() const;
    void setGravity(const Vec3& g);
    // Whether ray casts hit triggers when they use QueryTriggerInteraction::UseGlobal (default yes).
    bool queriesHitTriggers = true;

    //--- Queries (placements moved by code are synced first; shape edits at the next step).
    bool Raycast(const Ray& ray, RaycastHit& hit, float maxDistance = kInfinity,
                 uint32_t layerMask = LayerMask::kDefaultRaycastLayers,
                 QueryTriggerInteraction q = QueryTriggerInteraction::UseGlobal);
    // Every hit along the ray, nearest first, into `out` (cleared first); returns the count.
    int RaycastAll(const Ray& ray, std::vector<RaycastHit>& out, float maxDistance = kInfinity,
                   uint32_t layerMask = LayerMask::kDefaultRaycastLayers,
                   QueryTriggerInteraction q = QueryTriggerInteraction::UseGlobal);
    // Brings every collider and body up to its transform and fields (done before each step).
    void SyncTransforms();

    // World-space triangles of the enabled, non-trigger colliders without a body (static
    // geometry), those `keep` accepts when given.
    void CollectStaticGeometry(std::vector<Vec3>& verts, std::vector<int>& indices,
                               const std::function<bool(const Collider*)>& keep = {}) const;
    size_t colliderCount() const;
    size_t bodyCount() const;

    //--- Membership (called by the components).
    void Add(Collider* c);
    void Remove(Collider* c);
    void Add(Rigidbody* rb);
    void Remove(Rigidbody* rb);
    void Add(FixedJoint* j);
    void Remove(FixedJoint* j);

    //--- Body operations (called by Rigidbody).
    Vec3 BodyVelocity(const Rigidbody* rb) const;
    Vec3 BodyAngularVelocity(const Rigidbody* rb) const;
    void SetBodyVelocity(Rigidbody* rb, const Vec3& v);
    void SetBodyAngularVelocity(Rigidbody* rb, const Vec3& w);
    void AddBodyForce(Rigidbody* rb, const Vec3& worldForce, ForceMode mode);
    void AddBodyTorque(Rigidbody* rb, const Vec3& worldTorque, ForceMode mode);
    void WakeBody(Rigidbody* rb);
    bool BodyIsSleeping(const Rigidbody* rb) const;

    //--- Character controller support.
    // Moves the controller's capsule by `motion`, sliding along what it hits; returns flags of
    // what was touched (1 sides, 2 above, 4 below) and writes the ground normal when grounded.
    int MoveController(CharacterController* cc, const Vec3& motion, Vec3& groundNormal);

    // WorldSystem hooks.
    void OnFixedStep(double dt) override;
    void OnObjectRemoved(GameObject* go) override;

    static constexpr float kInfinity = 1e30f;

    struct Impl;

private:
    std::unique_ptr<Impl> impl_;
    bool pickerInstalled_ = false;
};

// The physics system of the current world (made on first use), or null without a world.
PhysicsWorld* CurrentPhysics();

}  // namespace tabby

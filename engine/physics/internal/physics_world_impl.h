// Private to this folder's .cpp files: the Bullet side of PhysicsWorld. Never include it from a
// header; the rest of the game sees only the components and physics_world.h.
#pragma once
#include <btBulletDynamicsCommon.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/physics/collider.h"
#include "engine/physics/collision.h"
#include "engine/physics/internal/step_world.h"
#include "engine/physics/physics_world.h"

namespace tabby::physics_detail {

// Broad-phase groups: what may meet what.
enum Group : int {
    kStatic = 1,         // static geometry
    kStaticTrigger = 2,  // triggers without a body
    kBody = 4,           // rigid bodies (dynamic or kinematic)
    kBodyTrigger = 8,    // triggers on a body's object
    kController = 16,    // character controllers
};

// What a btCollisionObject's user index says it is.
enum ObjectKind : int { kOwnObject = 1, kBodyObject = 2 };

inline btVector3 ToBt(const Vec3& v) { return btVector3(v.x, v.y, v.z); }
inline Vec3 FromBt(const btVector3& v) { return Vec3(v.x(), v.y(), v.z()); }
inline btQuaternion ToBt(const Quat& q) { return btQuaternion(q.x, q.y, q.z, q.w); }
inline Quat FromBt(const btQuaternion& q) { return Quat(q.w(), q.x(), q.y(), q.z()); }
inline bool Finite(const Vec3& v) { return std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z); }

// A key that changes whenever the transform or any ancestor changes placement or parent.
uint64_t PlacementKey(const Transform* t);

struct BodyRec;

// A built collision shape with whatever it keeps alive (triangle data).
struct BuiltShape {
    std::unique_ptr<btCollisionShape> shape;
    std::unique_ptr<btTriangleMesh> mesh;
    Vec3 offset{0, 0, 0};  // the collider's centre, scaled, in the object's rotated frame
    bool ok = false;
};

// The fields the fixed step reads for every collider come first, within two cache lines.
struct alignas(64) ColliderRec {
    Collider* collider = nullptr;
    Transform* transform = nullptr;
    uint64_t key = 0;  // placement key last synced
    bool trigger = false;
    bool controller = false;
    bool inWorld = false;  // `own` is in the Bullet world
    ColliderShape spec;    // as last built
    Vec3 scale{1, 1, 1};   // object scale last built
    GameObject* go = nullptr;
    BuiltShape built;
    std::unique_ptr<btCollisionObject> own;  // static geometry, triggers, controllers
    BodyRec* body = nullptr;                 // part of this body's compound shape
    int childIndex = -1;
    size_t index = 0;  // place in Impl::colliders
};

struct BodyRec {
    Rigidbody* rb = nullptr;
    GameObject* go = nullptr;
    Transform* transform = nullptr;
    std::unique_ptr<btCompoundShape> compound;
    btCollisionShape* shape = nullptr;  // what the body simulates: its one collider's shape, or the compound
    std::unique_ptr<btRigidBody> body;
    std::vector<ColliderRec*> parts;
    uint64_t key = 0;
    bool kinematic = false;
    bool gravity = true;
    float mass = 1;
    float drag = 0, angularDrag = 0;
    bool freezeRotation = false;
    bool shapeDirty = true;
    Vec3 preStepVelocity{0, 0, 0};
    btTransform lastGood;
    size_t index = 0;
};

struct JointRec {
    FixedJoint* joint = nullptr;
    BodyRec* a = nullptr;                // the joint's own body (null until there is one)
    BodyRec* b = nullptr;                // the connected body (null: the world)
    Rigidbody* appliedTarget = nullptr;  // connectedBody when the joint formed
    bool hadTarget = false;
    Vec3 appliedAnchor{0, 0, 0};
    std::unique_ptr<btFixedConstraint> constraint;
    bool failed = false;   // reported; waits for connectedBody or anchor to change
    std::string lostName;  // the connected body that left the simulation, reported at the next step
    size_t index = 0;
};

// One touching pair, keyed by the two collider records.
struct PairRec {
    ColliderRec* a = nullptr;
    ColliderRec* b = nullptr;
    bool trigger = false;
    const btPersistentManifold* manifold = nullptr;
    bool aIsBody0 = true;  // a is the manifold's first body
    bool operator<(const PairRec& o) const { return a != o.a ? a < o.a : b < o.b; }
    bool SameAs(const PairRec& o) const { return a == o.a && b == o.b; }
};

enum class EventKind { TriggerEnter, TriggerStay, TriggerExit, CollisionEnter, CollisionStay, CollisionExit };

struct ContactEvent {
    EventKind kind;
    Ref<Collider> a, b;
    PairRec pair;
    Vec3 relVelocity{0, 0, 0};  // b's velocity minus a's, before the step
    // Contact points copied out of the manifold (callbacks may free it); normals point from b to a.
    int count = 0;
    Vec3 point[4];
    Vec3 normal[4];
    float separation[4] = {0, 0, 0, 0};
};

// Refuses pairs our rules leave out (joined bodies, disabled response) beyond the groups.
class Dispatcher : public btCollisionDispatcher {
public:
    using btCollisionDispatcher::btCollisionDispatcher;
    bool needsCollision(const btCollisionObject* a, const btCollisionObject* b) override;
};

// Bullet's default pools make room for 4096 contact manifolds and 4096 pair algorithms up front
// (about 4 MB a world). Our scenes keep a few hundred pairs in contact, and a pool that runs out
// hands out further ones from the heap, so smaller pools change nothing but the memory.
inline btDefaultCollisionConstructionInfo SmallCollisionPools() {
    btDefaultCollisionConstructionInfo info;
    info.m_defaultMaxPersistentManifoldPoolSize = 256;
    info.m_defaultMaxCollisionAlgorithmPoolSize = 512;
    return info;
}

}  // namespace tabby::physics_detail

namespace tabby {

struct PhysicsWorld::Impl {
    Impl();
    ~Impl();

    btDefaultCollisionConfiguration config{physics_detail::SmallCollisionPools()};
    physics_detail::Dispatcher dispatcher{&config};
    btDbvtBroadphase broadphase;
    btSequentialImpulseConstraintSolver solver;
    physics_detail::StepWorld world{&dispatcher, &broadphase, &solver, &config};

    std::vector<std::unique_ptr<physics_detail::ColliderRec>> colliders;
    std::vector<std::unique_ptr<physics_detail::BodyRec>> bodies;
    std::vector<std::unique_ptr<physics_detail::JointRec>> joints;

    // Colliders added since the last full sync: queries check their fields too, as code often
    // sets a size right after adding a collider.
    std::vector<physics_detail::ColliderRec*> fresh;
    uint64_t movesSeen = ~0ull;      // Transform::anyChangeCount() when placements were last checked
    uint64_t stepMovesSeen = ~0ull;  // the same, for the fixed step's look
    std::vector<physics_detail::PairRec> pairs, nextPairs;
    std::vector<physics_detail::ContactEvent> events;
    Collision scratch;
    bool delivering = false;

    //--- Records (physics_world.cpp).
    void PlaceOwn(physics_detail::ColliderRec& r);
    void AddOwn(physics_detail::ColliderRec& r);
    void RemoveOwn(physics_detail::ColliderRec& r);
    void Rebuild(physics_detail::ColliderRec& r, const ColliderShape& spec, const Vec3& scale);
    void RebuildBody(physics_detail::BodyRec& b);
    // Wakes the sleeping bodies whose bounds touch `o`'s (static geometry moved or removed).
    void WakeBodiesNear(const btCollisionObject& o);
    void ApplyBodySettings(physics_detail::BodyRec& b);
    void AttachPart(physics_detail::BodyRec& b, physics_detail::ColliderRec& r);
    void DetachPart(physics_detail::ColliderRec& r);
    void SyncColliders();
    void SyncShape(physics_detail::ColliderRec& r, uint64_t key);
    void SyncBodies();
    // Placement only (what queries need between steps): cheaper than the full sync.
    void SyncPlacements();
    void PlaceBody(physics_detail::BodyRec& b, uint64_t key);
    void SyncJoints();
    void FormJoint(physics_detail::JointRec& j);
    void DropConstraint(physics_detail::JointRec& j);
    void WriteBackBodies();
    int GroupOf(const physics_detail::ColliderRec& r) const;
    int MaskOf(int group) const;

    //--- Broadphase upkeep (physics_broadphase.cpp).
    size_t treeInserts = 0;          // leaves added since the trees were last rebuilt
    size_t treeLeavesAtRebuild = 0;  // leaves in both trees after that rebuild
    int stepsSinceInsert = 0;
    void NoteTreeInsert();
    void TidyTreesAfterStep();
    void RebuildTrees();

    //--- Contacts (physics_contacts.cpp).
    void GatherPairs();
    void MakeEvents();
    void DeliverEvents();
    void EndContactsOf(physics_detail::ColliderRec* r);
    void Deliver(const physics_detail::ContactEvent& e);
    physics_detail::ColliderRec* RecOf(const btCollisionObject* o, int part) const;
};

// Builds the Bullet shape of a collider at `scale`; bad sizes are reported (and repaired when
// they can be), a shape that cannot be built leaves `ok` false.
physics_detail::BuiltShape BuildShape(const Collider* c, const ColliderShape& s, const Vec3& scale, bool forBody);

}  // namespace tabby

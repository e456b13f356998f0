/*
 * Runs Bullet's dynamics world but, in the loops overridden here, visits just the objects not
 * marked as resting geometry, apart from a forced bounds update. StepWorld keeps them in an
 * AwakeObjects list as objects come and go, and its island manager reads the same list. Each
 * listed object holds its slot in user index 3. The list is sorted by world array index when next
 * asked for, so whatever shifts those indexes must also have it reordered.
 */
#include "engine/physics/internal/step_world.h"

#include <algorithm>
#include <new>

#include "BulletCollision/CollisionDispatch/btSimulationIslandManager.h"

namespace tabby::physics_detail {

namespace {

// Island tags for the objects that can move; resting geometry keeps the tag of "no island"
// (-1) it was made with, which is what Bullet would write into it every step.
class AwakeIslandManager : public btSimulationIslandManager {
public:
    explicit AwakeIslandManager(AwakeObjects& awake) : awake_(awake) {}

    // Movable objects get consecutive tags, which findUnions uses as union-find indexes, so
    // tagging comes first. For a dynamic, a kinematic and another dynamic object, the dynamic ones
    // get 0 and 1, the kinematic tag is untouched, and the union-find has two elements.
    void updateActivationState(btCollisionWorld* world, btDispatcher* dispatcher) override {
        int index = 0;
        for (btCollisionObject* o : awake_.ordered()) {
            if (!o->isStaticOrKinematicObject()) o->setIslandTag(index++);
            o->setCompanionId(-1);
            o->setHitFraction(btScalar(1));
        }
        initUnionFind(index);
        findUnions(dispatcher, world);
    }

    // Counts movable objects in the same order as updateActivationState; a list changed in between
    // would pair objects with the wrong elements.
    void storeIslandActivationState(btCollisionWorld*) override {
        int index = 0;
        for (btCollisionObject* o : awake_.ordered()) {
            if (!o->isStaticOrKinematicObject()) {
                o->setIslandTag(getUnionFind().find(index));
                // Bullet later reads this field as an index into the world's array when it gathers
                // islands. It held the set size until now, so all unions must be done.
                getUnionFind().getElement(index).m_sz = o->getWorldArrayIndex();
                o->setCompanionId(-1);
                ++index;
            } else {
                o->setIslandTag(-1);
                o->setCompanionId(-2);
            }
        }
    }

private:
    AwakeObjects& awake_;
};

}  // namespace

void AwakeObjects::Add(btCollisionObject* o) {
    o->setUserIndex3(int(objects_.size()));
    objects_.push_back(o);
    sorted_ = false;
}

void AwakeObjects::Remove(btCollisionObject* o) {
    const int slot = o->getUserIndex3();
    // An untracked object carries -1 and leaves here.
    if (slot < 0 || size_t(slot) >= objects_.size() || objects_[size_t(slot)] != o) return;
    objects_[size_t(slot)] = objects_.back();
    objects_[size_t(slot)]->setUserIndex3(slot);
    objects_.pop_back();
    // Cleared last, because o may itself be the back object that was just given this slot again.
    o->setUserIndex3(-1);
    sorted_ = false;
}

const std::vector<btCollisionObject*>& AwakeObjects::ordered() {
    if (!sorted_) {
        std::sort(objects_.begin(), objects_.end(), [](const btCollisionObject* a, const btCollisionObject* b) {
            return a->getWorldArrayIndex() < b->getWorldArrayIndex();
        });
        for (size_t i = 0; i < objects_.size(); ++i) objects_[i]->setUserIndex3(int(i));
        sorted_ = true;
    }
    return objects_;
}

StepWorld::StepWorld(btDispatcher* dispatcher, btBroadphaseInterface* broadphase, btConstraintSolver* solver,
                     btCollisionConfiguration* config)
    : btDiscreteDynamicsWorld(dispatcher, broadphase, solver, config) {
    // The base made its own island manager and frees whichever one it holds when it goes.
    m_islandManager->~btSimulationIslandManager();
    btAlignedFree(m_islandManager);
    m_islandManager = new (btAlignedAlloc(sizeof(AwakeIslandManager), 16)) AwakeIslandManager(awake_);
}

void StepWorld::addCollisionObject(btCollisionObject* o, int group, int mask) {
    btDiscreteDynamicsWorld::addCollisionObject(o, group, mask);
    o->setUserIndex3(-1);
    // The resting mark is read here, so user index 2 must be set before the object is added.
    if (o->getUserIndex2() != kRestingGeometry) awake_.Add(o);
}

void StepWorld::removeCollisionObject(btCollisionObject* o) {
    if (btRigidBody* body = btRigidBody::upcast(o)) {
        removeRigidBody(body);
        return;
    }
    // Remove returns early for resting geometry, yet taking such an object out still shifts
    // another one's array index, hence the separate Reorder.
    awake_.Remove(o);
    awake_.Reorder();  // the last object of the world's array takes the removed one's place
    btCollisionWorld::removeCollisionObject(o);
}

void StepWorld::removeRigidBody(btRigidBody* body) {
    awake_.Remove(body);
    awake_.Reorder();
    btDiscreteDynamicsWorld::removeRigidBody(body);
}

void StepWorld::updateAabbs() {
    // A forced update must also refresh resting geometry, which the list leaves out.
    if (m_forceUpdateAllAabbs) {
        btDiscreteDynamicsWorld::updateAabbs();
        return;
    }
    for (btCollisionObject* o : awake_.ordered())
        if (o->isActive()) updateSingleAabb(o);
}

void StepWorld::saveKinematicState(btScalar timeStep) {
    // Bullet walks every object for this; kinematic bodies are never resting geometry.
    for (btCollisionObject* o : awake_.ordered()) {
        btRigidBody* body = btRigidBody::upcast(o);
        if (body && body->getActivationState() != ISLAND_SLEEPING && body->isKinematicObject())
            body->saveKinematicState(timeStep);
    }
}

}  // namespace tabby::physics_detail

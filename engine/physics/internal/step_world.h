// Private to this folder: Bullet's dynamics world, told which objects never wake. Bullet's own
// per-step passes (bounding boxes, kinematic state, island tags) visit every object in the world;
// static geometry rests until we move it ourselves (and then we update its box at once), so here
// those passes visit only the objects that can move: bodies, triggers and controllers.
#pragma once
#include <btBulletDynamicsCommon.h>

#include <vector>

namespace tabby::physics_detail {

// The objects Bullet's per-step passes visit, in the order of the world's object array (the
// order Bullet itself walks them in, so contacts and islands come out the same).
class AwakeObjects {
public:
    void Add(btCollisionObject* o);
    void Remove(btCollisionObject* o);
    // After any object left the world the array's order changed: sorted again when next read.
    void Reorder() { sorted_ = false; }
    const std::vector<btCollisionObject*>& ordered();

private:
    std::vector<btCollisionObject*> objects_;
    bool sorted_ = true;
};

class StepWorld : public btDiscreteDynamicsWorld {
public:
    // A user index (second) marking static geometry that sleeps until code moves it.
    static constexpr int kRestingGeometry = 1;

    StepWorld(btDispatcher* dispatcher, btBroadphaseInterface* broadphase, btConstraintSolver* solver,
              btCollisionConfiguration* config);

    void addCollisionObject(btCollisionObject* o, int group, int mask) override;
    void removeCollisionObject(btCollisionObject* o) override;
    void removeRigidBody(btRigidBody* body) override;
    void updateAabbs() override;

protected:
    void saveKinematicState(btScalar timeStep) override;

private:
    AwakeObjects awake_;
};

}  // namespace tabby::physics_detail

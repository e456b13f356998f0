/*
 * Forwards static calls to the PhysicsWorld that is current at the time of the call. Sim() looks
 * that world up anew for each call and logs an error when there is none; the call then yields a
 * miss, an empty list or a default, or does nothing. The overloads taking an origin and a
 * direction pack them into a Ray and end in the Ray versions, so the check for a world sits in one
 * place.
 */
#include "engine/physics/physics.h"

#include "engine/core/log.h"

namespace tabby {

namespace {
PhysicsWorld* Sim() {
    PhysicsWorld* p = CurrentPhysics();
    if (!p) LogError("physics used without a running world");
    return p;
}
}  // namespace

bool Physics::Raycast(const Vec3& origin, const Vec3& direction, float maxDistance, uint32_t layerMask,
                      QueryTriggerInteraction q) {
    // The hit is filled and thrown away; the caller only wants to know whether there was one.
    RaycastHit hit;
    return Raycast(Ray{origin, direction}, hit, maxDistance, layerMask, q);
}

bool Physics::Raycast(const Vec3& origin, const Vec3& direction, RaycastHit& hit, float maxDistance, uint32_t layerMask,
                      QueryTriggerInteraction q) {
    return Raycast(Ray{origin, direction}, hit, maxDistance, layerMask, q);
}

bool Physics::Raycast(const Ray& ray, RaycastHit& hit, float maxDistance, uint32_t layerMask,
                      QueryTriggerInteraction q) {
    PhysicsWorld* p = Sim();
    return p && p->Raycast(ray, hit, maxDistance, layerMask, q);
}

std::vector<RaycastHit> Physics::RaycastAll(const Ray& ray, float maxDistance, uint32_t layerMask,
                                            QueryTriggerInteraction q) {
    std::vector<RaycastHit> out;
    if (PhysicsWorld* p = Sim()) p->RaycastAll(ray, out, maxDistance, layerMask, q);
    return out;
}

std::vector<RaycastHit> Physics::RaycastAll(const Vec3& origin, const Vec3& direction, float maxDistance,
                                            uint32_t layerMask, QueryTriggerInteraction q) {
    return RaycastAll(Ray{origin, direction}, maxDistance, layerMask, q);
}

Vec3 Physics::gravity() {
    PhysicsWorld* p = Sim();
    // Without a world this is a fixed default, not a value passed earlier to setGravity, which
    // drops its argument in that case.
    return p ? p->gravity() : Vec3(0, -9.81f, 0);
}

void Physics::setGravity(const Vec3& g) {
    if (PhysicsWorld* p = Sim()) p->setGravity(g);
}

void Physics::SyncTransforms() {
    if (PhysicsWorld* p = Sim()) p->SyncTransforms();
}

}  // namespace tabby

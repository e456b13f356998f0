// Physics: static access to the current world's simulation, as game code uses it.
// Ray casts take a maximum distance (default unlimited) and a layer mask (default: every layer
// but "Ignore Raycast"); objects moved by code since the last step are seen at once. Changes
// of collider sizes are taken up by the next step (or SyncTransforms).
#pragma once
#include <vector>

#include "engine/physics/collider.h"
#include "engine/physics/collision.h"
#include "engine/physics/physics_world.h"

namespace tabby {

struct Physics {
    static constexpr float kInfinity = PhysicsWorld::kInfinity;

    static bool Raycast(const Vec3& origin, const Vec3& direction, float maxDistance = kInfinity,
                        uint32_t layerMask = LayerMask::kDefaultRaycastLayers,
                        QueryTriggerInteraction q = QueryTriggerInteraction::UseGlobal);
    static bool Raycast(const Vec3& origin, const Vec3& direction, RaycastHit& hit, float maxDistance = kInfinity,
                        uint32_t layerMask = LayerMask::kDefaultRaycastLayers,
                        QueryTriggerInteraction q = QueryTriggerInteraction::UseGlobal);
    static bool Raycast(const Ray& ray, RaycastHit& hit, float maxDistance = kInfinity,
                        uint32_t layerMask = LayerMask::kDefaultRaycastLayers,
                        QueryTriggerInteraction q = QueryTriggerInteraction::UseGlobal);
    // Every hit along the ray, nearest first.
    static std::vector<RaycastHit> RaycastAll(const Ray& ray, float maxDistance = kInfinity,
                                              uint32_t layerMask = LayerMask::kDefaultRaycastLayers,
                                              QueryTriggerInteraction q = QueryTriggerInteraction::UseGlobal);
    static std::vector<RaycastHit> RaycastAll(const Vec3& origin, const Vec3& direction, float maxDistance = kInfinity,
                                              uint32_t layerMask = LayerMask::kDefaultRaycastLayers,
                                              QueryTriggerInteraction q = QueryTriggerInteraction::UseGlobal);

    static Vec3 gravity();
    static void setGravity(const Vec3& g);
    static void SyncTransforms();
};

}  // namespace tabby

// NavWorld: the world system for navigation. Bake() builds a navigation mesh with Recast from
// the static colliders of the loaded scenes (see NavMeshSurface, which asks for it when its
// scene starts); agents move over it in a Detour crowd, updated once per frame beside tweens
// (after Update), and write their placement to their transforms.
#pragma once
#include <memory>
#include <vector>

#include "engine/core/world.h"
#include "engine/nav/nav_bake_settings.h"

namespace tabby {

class NavMeshAgent;

class NavWorld : public WorldSystem {
public:
    NavWorld();
    ~NavWorld() override;

    // Builds the mesh from the colliders now in the world; false (with an error line) when no
    // walkable surface results. Agents are placed again on the new mesh.
    bool Bake(const NavBakeSettings& settings = {});
    bool hasMesh() const;
    int polygonCount() const;
    // The nearest point of the mesh within `searchRadius` of `p`.
    bool SamplePosition(const Vec3& p, Vec3& onMesh, float searchRadius = 2.0f) const;

    // Called by the agents.
    void Add(NavMeshAgent* a);
    void Remove(NavMeshAgent* a);
    bool SetDestination(NavMeshAgent* a, const Vec3& target);
    bool Warp(NavMeshAgent* a, const Vec3& p);
    void ResetPath(NavMeshAgent* a);
    Vec3 AgentVelocity(const NavMeshAgent* a) const;
    bool AgentPathPending(const NavMeshAgent* a) const;
    bool AgentOnMesh(const NavMeshAgent* a) const;

    void OnLateFrame() override;
    void OnObjectRemoved(GameObject* go) override;

    struct Impl;

private:
    std::unique_ptr<Impl> impl_;
};

}  // namespace tabby

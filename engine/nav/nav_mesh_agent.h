// NavMeshAgent: moves its object over the navigation mesh toward a destination, steering around
// other agents. It stops when the remaining path is within stoppingDistance; with autoBraking it
// slows down on the approach, without it arrives at full speed. Isolated from Detour: the
// crowd lives in NavWorld.
#pragma once
#include "engine/core/component.h"

namespace tabby {

namespace nav_detail {
struct AgentRec;
}

class NavMeshAgent : public Behaviour {
public:
    float speed = 3.5f;          // metres per second
    float acceleration = 8;      // metres per second squared
    float angularSpeed = 120;    // degrees per second of turning toward the walk
    float stoppingDistance = 0;  // stops this far along the path from the destination
    bool autoBraking = true;
    float radius = 0.5f;
    float height = 2.0f;
    float baseOffset = 0;  // the object stands this far above the mesh
    bool updateRotation = true;
    bool isStopped = false;  // holds the agent in place while true, keeping its path

    // Asks for a path to `target` (the nearest point on the mesh). False when no mesh point is near.
    bool SetDestination(const Vec3& target);
    Vec3 destination() const { return destination_; }
    // Distance along the path still to go (infinity while no path is known).
    float remainingDistance() const;
    bool pathPending() const;
    bool hasPath() const;
    Vec3 velocity() const;
    bool isOnNavMesh() const;
    // Stops (isStopped = true) / goes on along the path.
    void Stop() { isStopped = true; }
    void Resume() { isStopped = false; }
    void ResetPath();
    // Moves the agent to `p` at once (the nearest mesh point); false when no mesh is near.
    bool Warp(const Vec3& p);

    void OnEnable() override;
    void OnDisable() override;

    TABBY_COMPONENT(NavMeshAgent,
                    FIELDS(speed, acceleration, angularSpeed, stoppingDistance, autoBraking, radius, height, baseOffset,
                           updateRotation, isStopped),
                    METHODS(Stop, Resume, ResetPath))

    nav_detail::AgentRec* navRecord() const { return rec_; }

private:
    friend class NavWorld;
    nav_detail::AgentRec* rec_ = nullptr;
    Vec3 destination_{0, 0, 0};
};

}  // namespace tabby

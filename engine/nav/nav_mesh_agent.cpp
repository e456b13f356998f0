/*
 * Passes an agent's requests and queries on to the NavWorld of its world, which it joins on enable
 * and leaves on disable. A null rec_ counts as inactive: new destinations are refused and the
 * queries here return zero or false.
 */
#include "engine/nav/nav_mesh_agent.h"

#include <cmath>
#include <limits>

#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/nav/nav_world.h"

namespace tabby {

namespace {
bool FiniteVec(const Vec3& v) { return std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z); }
// Gives null without a world or a NavWorld, so callers test the result.
NavWorld* NavOf(const NavMeshAgent* a) {
    World* w = a->gameObject()->world();
    return w ? w->FindSystem<NavWorld>() : nullptr;
}
}  // namespace

void NavMeshAgent::OnEnable() {
    if (World* w = gameObject()->world()) w->GetSystem<NavWorld>()->Add(this);
}

void NavMeshAgent::OnDisable() {
    if (NavWorld* n = NavOf(this)) n->Remove(this);
}

bool NavMeshAgent::SetDestination(const Vec3& target) {
    // Refused before anything is stored, so the previous destination stays.
    if (!FiniteVec(target)) {
        LogError("NavMeshAgent on '" + gameObject()->name() + "': destination ignored, not a finite position");
        return false;
    }
    NavWorld* n = NavOf(this);
    if (!n || !rec_) {
        LogError("NavMeshAgent on '" + gameObject()->name() + "': SetDestination on an inactive agent");
        return false;
    }
    // Stored before the request, so destination() returns this target even when NavWorld turns it
    // down.
    destination_ = target;
    return n->SetDestination(this, target);
}

bool NavMeshAgent::Warp(const Vec3& p) {
    if (!FiniteVec(p)) {
        LogError("NavMeshAgent on '" + gameObject()->name() + "': warp ignored, not a finite position");
        return false;
    }
    NavWorld* n = NavOf(this);
    if (!n || !rec_) {
        // An inactive agent's object is still moved, exactly to p; false says that it was not
        // placed through the mesh.
        transform()->setPosition(p);
        return false;
    }
    return n->Warp(this, p);
}

void NavMeshAgent::ResetPath() {
    if (NavWorld* n = NavOf(this); n && rec_) n->ResetPath(this);
}

Vec3 NavMeshAgent::velocity() const {
    NavWorld* n = NavOf(this);
    return (n && rec_) ? n->AgentVelocity(this) : Vec3(0);
}

bool NavMeshAgent::pathPending() const {
    NavWorld* n = NavOf(this);
    return n && rec_ && n->AgentPathPending(this);
}

bool NavMeshAgent::isOnNavMesh() const {
    NavWorld* n = NavOf(this);
    return n && rec_ && n->AgentOnMesh(this);
}

}  // namespace tabby

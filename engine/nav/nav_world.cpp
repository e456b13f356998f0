// NavWorld on Detour: the mesh, its query object and the crowd of agents.
#include "engine/nav/nav_world.h"

#include <DetourCrowd.h>
#include <DetourNavMesh.h>
#include <DetourNavMeshQuery.h>

#include <cmath>
#include <limits>

#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/nav/internal/nav_bake.h"
#include "engine/nav/nav_mesh_agent.h"
#include "engine/physics/collider.h"
#include "engine/physics/layer_mask.h"
#include "engine/physics/physics_world.h"

namespace tabby {

namespace nav_detail {

// One agent's state inside the navigation system. The record outlives any single mesh: rebuilding
// the mesh only resets idx, while dest, hasDest and arrived carry over so that the walk can be
// resumed on the new one.
struct AgentRec {
    NavMeshAgent* agent = nullptr;
    int idx = -1;          // crowd index, -1 while not on a mesh
    bool hasDest = false;  // a destination was set and not reset
    // Set once the agent is close enough to dest. It keeps a rebuild, a warp or the end of a stop
    // from starting the same walk again.
    bool arrived = false;
    // Remembers that isStopped has been acted on, so Update halts or resumes only when the flag
    // changes and not on each frame.
    bool stoppedApplied = false;
    // Limits the off-mesh error to one line until the agent is placed again.
    bool reportedOffMesh = false;
    Vec3 dest{0, 0, 0};
    // Path length left to dest: infinite until a path is known, 0 after a reset.
    float remaining = 0;
    // Position of this record in Impl::agents, kept current so that Remove needs no search.
    size_t index = 0;
};

}  // namespace nav_detail

using nav_detail::AgentRec;

namespace {

constexpr int kFirstCrowdSize = 256;  // agents the crowd holds before it grows (doubling)
constexpr float kInf = std::numeric_limits<float>::infinity();
// Half sizes of the search box on x, y and z, so a point finds the mesh up to 4 units above or
// below it but only 2 to the side.
const float kSearchExtents[3] = {2, 4, 2};
constexpr float kArriveSlack = 0.05f;  // arrival within this of the stopping distance

float Dist(const float* a, const float* b) {
    float dx = a[0] - b[0], dy = a[1] - b[1], dz = a[2] - b[2];
    return std::sqrt(dx * dx + dy * dy + dz * dz);
}

}  // namespace

// Owns the Detour objects and the agent records. The mesh, query and crowd are made together by
// Bake and dropped together by Free; a record's idx is valid only for the current crowd.
struct NavWorld::Impl {
    World* world = nullptr;
    dtNavMesh* mesh = nullptr;
    dtNavMeshQuery* query = nullptr;
    dtCrowd* crowd = nullptr;
    // Doubled by GrowCrowd and kept by Free, so a crowd made by a later Bake starts at the grown
    // size.
    int crowdSize = kFirstCrowdSize;
    float crowdRadius = 2;  // the largest agent radius the crowd plans for
    dtQueryFilter filter;
    std::vector<std::unique_ptr<AgentRec>> agents;
    int polys = 0;
    // Scratch buffers for Remaining, three floats to a point. Their length has to match the limit
    // of 128 handed to findStraightPath.
    float straight[3 * 128];
    unsigned char straightFlags[128];
    dtPolyRef straightRefs[128];

    ~Impl() { Free(); }
    void Free() {
        // The indices point into the crowd about to be freed; at -1 the other methods treat the
        // agent as off the mesh.
        for (auto& a : agents) a->idx = -1;
        // The crowd and the query both refer to the mesh, so the mesh goes last.
        dtFreeCrowd(crowd);
        dtFreeNavMeshQuery(query);
        dtFreeNavMesh(mesh);
        crowd = nullptr;
        query = nullptr;
        mesh = nullptr;
        polys = 0;
    }

    // Translates the component's fields into Detour's parameters, with floors that keep negative
    // or zero settings out of the crowd. Update calls it for each placed agent before each step,
    // so a changed field takes effect on the next one.
    static dtCrowdAgentParams Params(const NavMeshAgent* a) {
        dtCrowdAgentParams p{};
        p.radius = std::max(a->radius, 0.01f);
        p.height = std::max(a->height, 0.01f);
        p.maxAcceleration = std::max(a->acceleration, 0.0f);
        p.maxSpeed = std::max(a->speed, 0.0f);
        // Both ranges scale with the agent: a radius of 0.5 looks for neighbours within 6 units
        // and shortens its path within 15.
        p.collisionQueryRange = p.radius * 12;
        p.pathOptimizationRange = p.radius * 30;
        p.separationWeight = 2;
        p.updateFlags = DT_CROWD_ANTICIPATE_TURNS | DT_CROWD_OPTIMIZE_VIS | DT_CROWD_OPTIMIZE_TOPO |
                        DT_CROWD_OBSTACLE_AVOIDANCE | DT_CROWD_SEPARATION;
        p.obstacleAvoidanceType = 0;
        return p;
    }

    bool Nearest(const Vec3& p, dtPolyRef& ref, float* out) const {
        ref = 0;
        if (!query) return false;
        const float pt[3] = {p.x, p.y, p.z};
        // Detour reports success even when the box holds no polygon, leaving ref at 0, so both
        // have to be tested.
        return dtStatusSucceed(query->findNearestPoly(pt, kSearchExtents, &filter, &ref, out)) && ref != 0;
    }

    // Puts an agent that has no crowd index onto the mesh, near its transform. Without a crowd it
    // does nothing, as Bake places the waiting agents later. After a failure idx stays -1 until
    // the next Bake or Warp tries again.
    void Place(AgentRec& r) {
        if (!crowd) return;
        NavMeshAgent* a = r.agent;
        dtPolyRef ref;
        float at[3];
        if (!Nearest(a->transform()->position(), ref, at)) {
            if (!r.reportedOffMesh)
                LogError("NavMeshAgent on '" + a->gameObject()->name() + "' is not near the navigation mesh");
            r.reportedOffMesh = true;
            return;
        }
        dtCrowdAgentParams p = Params(a);
        r.idx = crowd->addAgent(at, &p);
        // A negative index means that the crowd is full. This record is still at -1 while
        // GrowCrowd runs, so it is not copied over and has to be added here.
        if (r.idx < 0 && GrowCrowd()) r.idx = crowd->addAgent(at, &p);
        if (r.idx < 0) {
            LogError("NavMeshAgent on '" + a->gameObject()->name() + "': too many agents");
            return;
        }
        r.reportedOffMesh = false;
        a->transform()->setPosition(Vec3(at[0], at[1] + a->baseOffset, at[2]));
        // Takes up a destination set before the agent was on the mesh, or one it was walking to
        // before a rebuild or warp.
        if (r.hasDest && !r.arrived) Request(r);
    }

    // A full crowd is made again twice as large: the agents keep their places and speeds, and
    // those walking plan their paths again.
    bool GrowCrowd() {
        dtCrowd* bigger = dtAllocCrowd();
        if (!bigger || !bigger->init(crowdSize * 2, crowdRadius, mesh)) {
            dtFreeCrowd(bigger);
            return false;
        }
        for (auto& up : agents) {
            AgentRec& r = *up;
            if (r.idx < 0) continue;
            const dtCrowdAgent* was = crowd->getAgent(r.idx);
            // The new crowd hands out its own indices, so the record must be updated before
            // anything else uses it. The old crowd has to stay alive through this loop, since was
            // points into it.
            r.idx = bigger->addAgent(was->npos, &was->params);
            dtCrowdAgent* now = bigger->getEditableAgent(r.idx);
            for (int i = 0; i < 3; ++i) {
                // addAgent starts an agent at rest; copying the velocities keeps it from
                // stuttering when the crowd grows.
                now->vel[i] = was->vel[i];
                now->dvel[i] = was->dvel[i];
                now->nvel[i] = was->nvel[i];
            }
        }
        dtFreeCrowd(crowd);
        crowd = bigger;
        crowdSize *= 2;
        // Move targets are not copied, and Request works on the crowd member, so this has to
        // follow the swap.
        for (auto& up : agents)
            if (up->idx >= 0 && up->hasDest && !up->arrived) Request(*up);
        return true;
    }

    // Sends dest to the crowd, snapped to the nearest mesh point; false when there is none or the
    // crowd refuses. The record must have a valid idx. Detour plans the path over later updates,
    // hence the infinite remaining distance until then.
    bool Request(AgentRec& r) {
        dtPolyRef ref;
        float at[3];
        if (!Nearest(r.dest, ref, at)) {
            LogError("NavMeshAgent on '" + r.agent->gameObject()->name() +
                     "': destination is not near the navigation mesh");
            return false;
        }
        r.remaining = kInf;
        r.arrived = false;
        // A stopped agent must not get a target, or it would walk off; Update calls this again
        // once isStopped is cleared.
        if (r.agent->isStopped) return true;  // asked again when it goes on
        return crowd->requestMoveTarget(r.idx, ref, at);
    }

    // Measures the path left along its corners, not as the crow flies. It gives infinity until the
    // crowd has a valid path, which also keeps the arrival test from passing early.
    float Remaining(const dtCrowdAgent* ag) {
        if (ag->targetState != DT_CROWDAGENT_TARGET_VALID) return kInf;
        const float* pos = ag->npos;
        const int nc = ag->ncorners;
        if (nc == 0) return Dist(pos, ag->targetPos);
        float d = 0;
        // Detour keeps only the next few corners. When the last one is the goal their legs add up
        // to the whole way: from (0,0,0) over (3,0,0) to (3,0,4) gives 3 + 4 = 7.
        if (ag->cornerFlags[nc - 1] & DT_STRAIGHTPATH_END) {
            d = Dist(pos, &ag->cornerVerts[0]);
            for (int i = 1; i < nc; ++i) d += Dist(&ag->cornerVerts[(i - 1) * 3], &ag->cornerVerts[i * 3]);
            return d;
        }
        // The corners end before the goal: walk the whole corridor.
        int n = 0;
        query->findStraightPath(pos, ag->corridor.getTarget(), ag->corridor.getPath(), ag->corridor.getPathCount(),
                                straight, straightFlags, straightRefs, &n, 128);
        // The first point is the agent's own position, so the sum begins with the leg from point 0
        // to point 1.
        for (int i = 1; i < n; ++i) d += Dist(&straight[(i - 1) * 3], &straight[i * 3]);
        return n > 0 ? d : kInf;
    }

    // Stops an agent on the spot. Dropping the target alone would let it coast to rest under its
    // acceleration limit, so the current, desired and adjusted velocities are cleared too.
    void Halt(AgentRec& r) {
        crowd->resetMoveTarget(r.idx);
        dtCrowdAgent* e = crowd->getEditableAgent(r.idx);
        for (int i = 0; i < 3; ++i) e->vel[i] = e->dvel[i] = e->nvel[i] = 0;
    }

    // Runs one frame in three stages: settings and stop changes go into the crowd, the crowd
    // steps, then positions, headings and arrivals are read back. A zero or negative dt changes
    // nothing, so stop flags set meanwhile are handled on the next running frame.
    void Update(float dt) {
        if (!crowd || dt <= 0) return;
        for (auto& up : agents) {
            AgentRec& r = *up;
            if (r.idx < 0) continue;
            NavMeshAgent* a = r.agent;
            dtCrowdAgentParams p = Params(a);
            crowd->updateAgentParameters(r.idx, &p);
            if (a->isStopped && !r.stoppedApplied) {
                Halt(r);
                r.stoppedApplied = true;
            } else if (!a->isStopped && r.stoppedApplied) {
                r.stoppedApplied = false;
                if (r.hasDest && !r.arrived) Request(r);
            }
            // Without braking the agent keeps full speed into the goal.
            const dtCrowdAgent* ag = crowd->getAgent(r.idx);
            if (!a->autoBraking && r.hasDest && !r.arrived && !a->isStopped &&
                ag->targetState == DT_CROWDAGENT_TARGET_VALID && ag->ncorners > 0 &&
                (ag->cornerFlags[ag->ncorners - 1] & DT_STRAIGHTPATH_END) && ag->ncorners == 1) {
                float d = Dist(ag->npos, &ag->cornerVerts[0]);
                // The lower bound keeps the division by d below away from zero.
                if (d > 1e-4f && d < p.radius * 2) {
                    float v[3];
                    for (int i = 0; i < 3; ++i) v[i] = (ag->cornerVerts[i] - ag->npos[i]) / d * p.maxSpeed;
                    crowd->requestMoveVelocity(r.idx, v);
                }
            }
        }
        crowd->update(dt, nullptr);
        for (auto& up : agents) {
            AgentRec& r = *up;
            if (r.idx < 0) continue;
            NavMeshAgent* a = r.agent;
            const dtCrowdAgent* ag = crowd->getAgent(r.idx);
            Transform* t = a->transform();
            // The crowd owns the position, so a transform moved by other code is overwritten here;
            // Warp is the way to relocate an agent.
            t->setPosition(Vec3(ag->npos[0], ag->npos[1] + a->baseOffset, ag->npos[2]));
            Vec3 v(ag->vel[0], 0, ag->vel[2]);
            // At a crawl the direction of the velocity is mostly noise, so the agent keeps its
            // heading below 0.1 units per second.
            if (a->updateRotation && glm::length(v) > 0.1f) {
                // Yaw 0 faces +Z and 90 faces +X: a velocity of (1, 0, 0) gives atan2(1, 0), which
                // is 90 degrees.
                float want = std::atan2(v.x, v.z) * kRad2Deg;
                float have = t->eulerAngles().y;
                // Turns at most angularSpeed * dt per frame. At 120 degrees per second and a dt of
                // 0.02 the limit is 2.4, so a heading of 80 that wants 90 becomes 82.4.
                float step = Clamp(DeltaAngle(have, want), -a->angularSpeed * dt, a->angularSpeed * dt);
                t->setEulerAngles({0, have + step, 0});
            }
            if (!r.hasDest || r.arrived || a->isStopped) continue;
            if (ag->targetState == DT_CROWDAGENT_TARGET_VELOCITY) {
                // Heading straight in without braking: arrived once within a step of the goal.
                float d = Dist(ag->npos, ag->targetPos);
                r.remaining = d;
                if (d <= std::max(a->stoppingDistance, a->speed * dt) + kArriveSlack) {
                    Halt(r);
                    r.arrived = true;
                }
                continue;
            }
            r.remaining = Remaining(ag);
            // A stopping distance of 0 still needs the slack, as an agent rarely lands exactly on
            // its goal; it then arrives at 0.05 or less.
            if (r.remaining <= std::max(a->stoppingDistance, 0.0f) + kArriveSlack) {
                Halt(r);
                r.arrived = true;
            }
        }
    }
};

NavWorld::NavWorld() : impl_(std::make_unique<Impl>()) {}
NavWorld::~NavWorld() {
    // Agents can outlive this system, and their queries test rec_ for null, so the pointers are
    // cleared before the records are destroyed.
    for (auto& a : impl_->agents) a->agent->rec_ = nullptr;
}

bool NavWorld::hasMesh() const { return impl_->mesh != nullptr; }
int NavWorld::polygonCount() const { return impl_->polys; }

// Gathers the geometry, bakes it, then swaps the new mesh in. If the bake itself fails, the
// previous mesh and its agents carry on; the old mesh is dropped only once new data exists.
bool NavWorld::Bake(const NavBakeSettings& s) {
    Impl& m = *impl_;
    World* w = m.world ? m.world : World::Current();
    if (!w) return false;
    m.world = w;
    std::vector<Vec3> verts;
    std::vector<int> tris;
    w->GetSystem<PhysicsWorld>()->CollectStaticGeometry(verts, tris, [&](const Collider* c) {
        GameObject* go = c->gameObject();
        // Objects that carry an agent are left out, or their own colliders would be baked in as
        // fixed obstacles.
        return LayerMask::Contains(s.layerMask, go->layer()) && !go->GetComponent<NavMeshAgent>();
    });
    unsigned char* data = nullptr;
    int size = 0;
    std::string error;
    if (!nav_detail::BakeNavData(verts, tris, s, data, size, error)) {
        LogError("navigation mesh not baked: " + error);
        return false;
    }
    for (auto& a : m.agents)
        if (a->idx >= 0 && m.crowd) m.crowd->removeAgent(a->idx);
    m.Free();
    m.mesh = dtAllocNavMesh();
    // With DT_TILE_FREE_DATA the mesh owns data once init succeeds; when it fails, the buffer
    // still has to be freed here. By then the old mesh is gone, so agents stay unplaced until a
    // later Bake.
    if (!m.mesh || dtStatusFailed(m.mesh->init(data, size, DT_TILE_FREE_DATA))) {
        dtFree(data);
        dtFreeNavMesh(m.mesh);
        m.mesh = nullptr;
        LogError("navigation mesh not baked: Detour refused the data");
        return false;
    }
    m.query = dtAllocNavMeshQuery();
    m.crowd = dtAllocCrowd();
    m.query->init(m.mesh, 2048);
    // The crowd needs an upper limit on agent radius: 0.5 gives 2, while 0.75 raises it to 3.
    m.crowdRadius = std::max(2.0f, s.agentRadius * 4);
    m.crowd->init(m.crowdSize, m.crowdRadius, m.mesh);
    // This form of init builds a single-tile mesh, so tile 0 holds all polygons. The cast selects
    // the const overload of getTile, which is the public one.
    const dtMeshTile* tile = static_cast<const dtNavMesh*>(m.mesh)->getTile(0);
    m.polys = (tile && tile->header) ? tile->header->polyCount : 0;
    for (auto& a : m.agents) m.Place(*a);
    return true;
}

// Works with a mesh alone and needs no agent. onMesh is written only when a polygon is found.
bool NavWorld::SamplePosition(const Vec3& p, Vec3& onMesh, float searchRadius) const {
    if (!impl_->query) return false;
    const float pt[3] = {p.x, p.y, p.z};
    const float ext[3] = {searchRadius, searchRadius, searchRadius};
    dtPolyRef ref = 0;
    float at[3];
    if (dtStatusFailed(impl_->query->findNearestPoly(pt, ext, &impl_->filter, &ref, at)) || !ref) return false;
    onMesh = Vec3(at[0], at[1], at[2]);
    return true;
}

// Registers an agent once; a second call is ignored. Records are allocated one by one, so rec_
// stays valid when the vector grows or is reordered.
void NavWorld::Add(NavMeshAgent* a) {
    if (a->rec_) return;
    if (!impl_->world) impl_->world = a->gameObject()->world();
    auto up = std::make_unique<AgentRec>();
    up->agent = a;
    up->index = impl_->agents.size();
    a->rec_ = up.get();
    impl_->agents.push_back(std::move(up));
    impl_->Place(*a->rec_);
}

void NavWorld::Remove(NavMeshAgent* a) {
    AgentRec* r = a->rec_;
    if (!r) return;
    if (r->idx >= 0 && impl_->crowd) impl_->crowd->removeAgent(r->idx);
    a->rec_ = nullptr;
    auto& v = impl_->agents;
    // Read before the move below, which destroys the record r points to.
    size_t i = r->index;
    // Fills the gap with the last record instead of shifting the rest. Removing index 1 of 4 moves
    // record 3 into slot 1 and sets its index to 1. The test avoids moving the last record onto
    // itself.
    if (i + 1 != v.size()) {
        v[i] = std::move(v.back());
        v[i]->index = i;
    }
    v.pop_back();
}

// Expects a registered agent. False does not always mean the target is lost: for an agent off the
// mesh it is stored, and Place requests it later.
bool NavWorld::SetDestination(NavMeshAgent* a, const Vec3& target) {
    AgentRec& r = *a->rec_;
    r.dest = target;
    r.hasDest = true;
    r.arrived = false;
    r.remaining = kInf;
    if (r.idx < 0) return false;  // taken up when the agent reaches a mesh
    return impl_->Request(r);
}

bool NavWorld::Warp(NavMeshAgent* a, const Vec3& p) {
    AgentRec& r = *a->rec_;
    if (r.idx >= 0 && impl_->crowd) impl_->crowd->removeAgent(r.idx);
    r.idx = -1;
    // Must come before Place, which searches the mesh around the transform. If nothing is near,
    // the agent stays at p, off the mesh.
    a->transform()->setPosition(p);
    impl_->Place(r);
    return r.idx >= 0;
}

void NavWorld::ResetPath(NavMeshAgent* a) {
    AgentRec& r = *a->rec_;
    r.hasDest = false;
    r.arrived = false;
    r.remaining = 0;
    if (r.idx >= 0) impl_->Halt(r);
}

Vec3 NavWorld::AgentVelocity(const NavMeshAgent* a) const {
    const AgentRec& r = *a->rec_;
    if (r.idx < 0) return Vec3(0);
    const dtCrowdAgent* ag = impl_->crowd->getAgent(r.idx);
    return Vec3(ag->vel[0], ag->vel[1], ag->vel[2]);
}

bool NavWorld::AgentPathPending(const NavMeshAgent* a) const {
    const AgentRec& r = *a->rec_;
    if (!r.hasDest || r.arrived) return false;
    // Without a mesh the destination is still waiting for a Bake. With one, an agent that found no
    // place on it has no path under way.
    if (r.idx < 0) return !impl_->mesh;
    const int s = impl_->crowd->getAgent(r.idx)->targetState;
    return s == DT_CROWDAGENT_TARGET_REQUESTING || s == DT_CROWDAGENT_TARGET_WAITING_FOR_QUEUE ||
           s == DT_CROWDAGENT_TARGET_WAITING_FOR_PATH || r.remaining == kInf;
}

bool NavWorld::AgentOnMesh(const NavMeshAgent* a) const { return a->rec_->idx >= 0; }

void NavWorld::OnLateFrame() {
    if (impl_->world) impl_->Update(float(impl_->world->clock().deltaTime));
}

void NavWorld::OnObjectRemoved(GameObject* go) {
    // Remove ignores agents without a record, so those already taken out do no harm here.
    for (auto* a : go->GetComponents<NavMeshAgent>()) Remove(a);
}

//--- Agent queries that read the record.

float NavMeshAgent::remainingDistance() const { return rec_ ? rec_->remaining : 0; }
// Stays true after arrival, because arriving leaves hasDest set; only ResetPath clears it.
bool NavMeshAgent::hasPath() const { return rec_ && rec_->hasDest && rec_->idx >= 0; }

}  // namespace tabby

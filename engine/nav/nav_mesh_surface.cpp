/*
 * Copies its fields into bake settings and has the world's NavWorld bake with them, at Start or on
 * request; without a world the bake returns false.
 */
#include "engine/nav/nav_mesh_surface.h"

#include "engine/core/game_object.h"
#include "engine/nav/nav_world.h"

namespace tabby {

NavBakeSettings NavMeshSurface::settings() const {
    NavBakeSettings s;
    s.agentRadius = agentRadius;
    s.agentHeight = agentHeight;
    s.maxSlope = maxSlope;
    s.stepHeight = stepHeight;
    s.cellSize = cellSize;
    s.cellHeight = cellSize * 0.5f;
    // The default of -1 converts to all bits set, which means every layer.
    s.layerMask = uint32_t(layerMask);
    return s;
}

bool NavMeshSurface::BuildNavMesh() {
    World* w = gameObject()->world();
    return w && w->GetSystem<NavWorld>()->Bake(settings());
}

void NavMeshSurface::Start() {
    if (bakeOnStart) BuildNavMesh();
}

}  // namespace tabby

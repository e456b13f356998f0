// NavMeshSurface: a scene's request for a navigation mesh. When its scene starts (Start) it
// bakes one from the static colliders of the loaded scenes; BuildNavMesh() bakes again.
#pragma once
#include "engine/core/component.h"
#include "engine/nav/nav_bake_settings.h"

namespace tabby {

class NavMeshSurface : public Behaviour {
public:
    float agentRadius = 0.5f;
    float agentHeight = 2.0f;
    float maxSlope = 45;
    float stepHeight = 0.4f;
    float cellSize = 0.2f;
    int layerMask = -1;  // layers of the colliders baked, one bit per layer
    bool bakeOnStart = true;

    bool BuildNavMesh();
    NavBakeSettings settings() const;

    void Start() override;

    TABBY_COMPONENT(NavMeshSurface,
                    FIELDS(agentRadius, agentHeight, maxSlope, stepHeight, cellSize, layerMask, bakeOnStart),
                    METHODS(BuildNavMesh))
};

}  // namespace tabby

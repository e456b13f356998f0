// Settings of a navigation mesh bake: the agent it is made for and the voxel resolution.
#pragma once
#include <cstdint>

namespace tabby {

struct NavBakeSettings {
    float agentRadius = 0.5f;
    float agentHeight = 2.0f;
    float maxSlope = 45;               // degrees; steeper surfaces are not walkable
    float stepHeight = 0.4f;           // tallest ledge an agent steps up
    float cellSize = 0.2f;             // horizontal voxel size
    float cellHeight = 0.1f;           // vertical voxel size
    uint32_t layerMask = 0xffffffffu;  // layers of the colliders taken in
};

}  // namespace tabby

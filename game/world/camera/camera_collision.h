// The orbit camera's pull-in against scenery: where along the line behind the pivot the camera
// holder may sit. First one ray straight back from the pivot, as long as the wanted distance;
// a hit puts the camera at a third of the way short of it. Without a hit, five probe points
// along the line (pivot, quarter, half, three quarters, end) each cast four short rays
// sideways and up and down; the farthest point whose probes touch something sets the distance,
// again less a third. Triggers are not scenery.
#pragma once
#include <cstdint>

#include "engine/core/math.h"

namespace tabby::game {

struct CameraProbeFrame {
    Vec3 origin;  // the pivot's world position
    Vec3 back;    // unit direction from the pivot towards the camera
    Vec3 right;   // the camera holder's right and up (unit)
    Vec3 up;
};

// The local z the camera holder should take for a wanted `cameraZ` (negative behind the pivot),
// casting against the layers of `layerMask`.
float CameraCollisionZ(const CameraProbeFrame& f, float cameraZ, uint32_t layerMask);

constexpr float kCameraProbeLength = 1.0f;  // length of each sideways probe ray
constexpr float kCameraPullIn = 1.5f;       // hit distance divided by this

}  // namespace tabby::game

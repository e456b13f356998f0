/*
 * Casts rays to find how far behind the pivot the camera fits: a hit on the straight ray decides
 * at once, otherwise the side probes do. It keeps no state between calls.
 */
#include "game/world/camera/camera_collision.h"

#include <cmath>

#include "engine/physics/physics.h"

namespace tabby::game {

float CameraCollisionZ(const CameraProbeFrame& f, float cameraZ, uint32_t layerMask) {
    const float length = std::fabs(cameraZ);
    if (length <= 0) return cameraZ;
    RaycastHit hit;
    // A hit 3 units back gives -3 / 1.5 = -2.
    if (Physics::Raycast(f.origin, f.back, hit, length, layerMask, QueryTriggerInteraction::Ignore))
        return -hit.distance / kCameraPullIn;

    float wanted = cameraZ;
    const Vec3 sideways[4] = {f.right, -f.right, f.up, -f.up};
    for (int i = 0; i <= 4; ++i) {
        const float along = length * 0.25f * float(i);
        const Vec3 p = f.origin + f.back * along;
        for (const Vec3& d : sideways) {
            if (Physics::Raycast(p, d, kCameraProbeLength, layerMask, QueryTriggerInteraction::Ignore)) {
                // Points run outward and each hit overwrites the last, so the farthest wins. With
                // length 4, a hit at i = 3 has along = 3 and gives -2.
                wanted = -along / kCameraPullIn;
                break;  // every ray of one point gives the same distance
            }
        }
    }
    return wanted;
}

}  // namespace tabby::game

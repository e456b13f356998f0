// Content checks of the camera rig: states that would put the camera on or in front of the
// pivot, and rates that would run the rig backwards.
#include "engine/content/content_checks.h"
#include "game/world/camera/camera_manager_anim.h"

namespace tabby::game {
namespace {

const ContentCheckRegistration rigCheck("CameraManagerAnim", [](const Component& c, ContentCheckContext& ctx) {
    const auto& rig = static_cast<const CameraManagerAnim&>(c);
    for (size_t i = 0; i < rig.cameraStates.size(); ++i) {
        const CameraState1& s = rig.cameraStates[i];
        const std::string place = "cameraStates[" + std::to_string(i) + "] ('" + s.id + "')";
        if (!s.useDefualtCameraZ && s.cameraZ >= 0)
            ctx.Error(place + ".cameraZ is " + std::to_string(s.cameraZ) +
                      ": the camera's distance behind the pivot must be above 0 (cameraZ below 0)");
        if (s.minAngle < -90 || s.maxAngle > 90 || -s.minAngle > s.maxAngle)
            ctx.Error(place + ": the tilt range -minAngle..maxAngle must be an upward range within -90..90");
    }
    if (rig.moveSpeed < 0) ctx.Error("moveSpeed must not be negative");
    if (rig.turnSpeed < 0 || rig.turnSpeedController < 0)
        ctx.Error("turnSpeed and turnSpeedController must not be negative");
});

}  // namespace
}  // namespace tabby::game

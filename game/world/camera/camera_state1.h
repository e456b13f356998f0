// CameraState1: one named set-up of the orbit camera (CameraManagerAnim): tilt limits, where the
// pivot sits, how far behind it the camera holder sits, the field of view and the tick in which
// the rig moves. A `useDefualt...` flag takes that value from the rig's built default state.
#pragma once
#include <string>

#include "engine/core/reflect.h"

namespace tabby::game {

// The tick in which the rig is updated.
enum class UpdateType { Update = 0, LateUpdate = 1, FixedUpdate = 2 };

struct CameraState1 {
    std::string id;
    float minAngle = 0;  // its negation is the lowest tilt, degrees
    float maxAngle = 0;  // highest tilt, degrees
    bool useDefualtPosition = false;
    Vec3 pivotPosition{0, 0, 0};  // local position of the pivot
    bool useDefualtCameraZ = false;
    float cameraZ = 0;  // local z of the camera holder (negative: behind the pivot)
    bool useDefualtFov = false;
    float cameraFov = 0;  // degrees
    UpdateType updateType = UpdateType::Update;
    // How far the mouse wheel may zoom: factors on cameraZ (1 and 1: no zoom).
    float minZoom = 1;
    float maxZoom = 1;

    TABBY_STRUCT(CameraState1, FIELDS(id, minAngle, maxAngle, useDefualtPosition, pivotPosition, useDefualtCameraZ,
                                      cameraZ, useDefualtFov, cameraFov, updateType, minZoom, maxZoom))
};

}  // namespace tabby::game

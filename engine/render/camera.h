// Camera: a view into the world. It looks along its transform's forward (+Z) with +Y up.
// Screen points are in pixels with (0, 0) at the lower left and Screen::width() x height() at
// the upper right; their z is the distance in front of the camera along its forward axis.
// Viewport points are the same in 0..1. `Camera::main()` is the first enabled camera on an
// active object tagged "MainCamera" (in the order the cameras were enabled).
#pragma once
#include "engine/core/component.h"
#include "engine/render/ray.h"

namespace tabby {

class Camera : public Behaviour {
public:
    float fieldOfView = 60;  // vertical, degrees
    float nearClipPlane = 0.3f;
    float farClipPlane = 1000;
    int cullingMask = -1;  // layers drawn, one bit per layer; -1 draws everything
    bool orthographic = false;
    float orthographicSize = 5;  // half the view height in world units
    float depth = 0;             // cameras draw in increasing depth
    Color backgroundColor{0.19f, 0.3f, 0.47f, 0};

    static Camera* main();
    float aspect() const;
    int pixelWidth() const;
    int pixelHeight() const;

    Vec3 WorldToScreenPoint(const Vec3& world) const;
    Vec3 WorldToViewportPoint(const Vec3& world) const;
    Vec3 ViewportToWorldPoint(const Vec3& viewport) const;
    Vec3 ScreenToWorldPoint(const Vec3& screen) const;
    Vec3 ScreenToViewportPoint(const Vec3& screen) const;
    Vec3 ViewportToScreenPoint(const Vec3& viewport) const;
    // The ray from the camera through a screen point (starting on the near plane).
    Ray ScreenPointToRay(const Vec3& screen) const;
    Ray ViewportPointToRay(const Vec3& viewport) const;
    // Whether layer `layer` is drawn by this camera.
    bool DrawsLayer(int layer) const { return layer >= 0 && layer < 32 && (cullingMask >> layer) & 1; }

    void OnEnable() override;
    void OnDisable() override;

    TABBY_COMPONENT_OF(Camera, Behaviour,
                       FIELDS(fieldOfView, nearClipPlane, farClipPlane, cullingMask, orthographic, orthographicSize,
                              depth, backgroundColor))
};

// The enabled cameras of a world, in enable order (engine/core/enabled_registry.h).
template <class T>
class EnabledRegistry;
using CameraRegistry = EnabledRegistry<Camera>;

}  // namespace tabby

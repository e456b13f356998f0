/*
 * Finds the main camera and converts points between world, viewport and screen space. Viewport
 * space is the hub: the screen functions only scale by the pixel size and hand over to the
 * viewport ones. Both directions between world and viewport use halfExtent, which keeps them
 * inverses of each other.
 */
#include "engine/render/camera.h"

#include <cmath>

#include "engine/core/enabled_registry.h"
#include "engine/core/game_object.h"
#include "engine/render/screen.h"

namespace tabby {

Camera* Camera::main() {
    World* w = World::Current();
    if (!w) return nullptr;
    auto* reg = w->FindSystem<CameraRegistry>();
    if (!reg) return nullptr;
    for (Camera* c : reg->items())
        if (c->isActiveAndEnabled() && c->CompareTag("MainCamera") && !c->gameObject()->IsDestroyPending()) return c;
    return nullptr;
}

void Camera::OnEnable() { CameraRegistry::Enlist(this); }
void Camera::OnDisable() { CameraRegistry::Delist(this); }

int Camera::pixelWidth() const { return Screen::width(); }
int Camera::pixelHeight() const { return Screen::height(); }
float Camera::aspect() const { return float(Screen::width()) / float(Screen::height()); }

// Half the view size at distance 1 (perspective) or in world units (orthographic).
static Vec2 halfExtent(const Camera& c) {
    // With a 60 degree field of view, h is tan(30°), about 0.577.
    float h = c.orthographic ? c.orthographicSize : std::tan(c.fieldOfView * kDeg2Rad * 0.5f);
    return {h * c.aspect(), h};
}

Vec3 Camera::WorldToViewportPoint(const Vec3& world) const {
    const Transform* t = transform();
    // Only rotation and position are undone, so the transform's scale never affects the view.
    Vec3 local = glm::inverse(t->rotation()) * (world - t->position());
    Vec2 half = halfExtent(*this);
    // Behind a perspective camera d is negative, which mirrors x and y; callers must check that
    // the returned z is positive.
    float d = orthographic ? 1.0f : local.z;
    if (d == 0) d = 1e-6f;
    return {0.5f + 0.5f * local.x / (half.x * d), 0.5f + 0.5f * local.y / (half.y * d), local.z};
}

Vec3 Camera::WorldToScreenPoint(const Vec3& world) const { return ViewportToScreenPoint(WorldToViewportPoint(world)); }

Vec3 Camera::ViewportToWorldPoint(const Vec3& vp) const {
    const Transform* t = transform();
    Vec2 half = halfExtent(*this);
    float d = orthographic ? 1.0f : vp.z;
    // Maps 0..1 to -1..1, then widens with depth: y = 1 at z = 10 and 60 degrees gives 5.77. At z
    // = 0 every perspective point lands on the camera.
    Vec3 local{(vp.x * 2 - 1) * half.x * d, (vp.y * 2 - 1) * half.y * d, vp.z};
    return t->position() + t->rotation() * local;
}

Vec3 Camera::ScreenToViewportPoint(const Vec3& s) const {
    return {s.x / float(pixelWidth()), s.y / float(pixelHeight()), s.z};
}

Vec3 Camera::ViewportToScreenPoint(const Vec3& v) const {
    return {v.x * float(pixelWidth()), v.y * float(pixelHeight()), v.z};
}

Vec3 Camera::ScreenToWorldPoint(const Vec3& s) const { return ViewportToWorldPoint(ScreenToViewportPoint(s)); }

Ray Camera::ViewportPointToRay(const Vec3& vp) const {
    // The z of vp is ignored.
    Vec3 nearPoint = ViewportToWorldPoint({vp.x, vp.y, nearClipPlane});
    Vec3 dir;
    if (orthographic)
        dir = transform()->forward();
    else
        dir = nearPoint - transform()->position();
    // A perspective camera with nearClipPlane 0 gives a zero-length dir, hence the fallback to
    // forward.
    float len = glm::length(dir);
    return Ray{nearPoint, len > 0 ? dir / len : transform()->forward()};
}

Ray Camera::ScreenPointToRay(const Vec3& s) const { return ViewportPointToRay(ScreenToViewportPoint(s)); }

}  // namespace tabby

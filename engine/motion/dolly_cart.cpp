/*
 * Keeps a distance along a track and copies the point and heading found there to the transform.
 * Start, a later enable and each Update all end in Place.
 */
#include "engine/motion/dolly_cart.h"

#include <cmath>

#include "engine/core/clock.h"
#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/transform.h"

namespace tabby {

bool DollyCart::HasPath() {
    if (path) return true;
    if (!reported_) LogError("DollyCart on '" + gameObject()->name() + "' has no path: it stays where it is");
    reported_ = true;
    return false;
}

void DollyCart::OnEnable() {
    // The first enable comes before Start, which places the cart itself.
    if (!started() || !path) return;
    // With startAtNearest, enabling again replaces the old position with the one nearest to where
    // the object is now.
    if (startAtNearest) position = path->ClosestDistance(transform()->position());
    Place();
}

void DollyCart::Start() {
    if (!HasPath()) return;
    if (startAtNearest) position = path->ClosestDistance(transform()->position());
    Place();
}

void DollyCart::Update() {
    if (!HasPath()) return;
    const float dt = Time::deltaTime();
    // Normalizing at each step keeps `position` on the track: a looped ride wraps round, an open
    // one stops at the end.
    if (dt > 0 && std::isfinite(speed)) position = path->Normalize(position + speed * dt);
    Place();
}

void DollyCart::Place() {
    if (!HasPath()) return;
    Transform* t = transform();
    t->setPosition(path->PointAt(position));
    if (updateRotation) {
        // Riding backwards flips the tangent, so the object faces its travel.
        Vec3 dir = path->TangentAt(position) * (speed < 0 ? -1.0f : 1.0f);
        if (glm::length(dir) > 1e-6f) t->setRotation(QuatLookRotation(dir));
    }
}

}  // namespace tabby

// DollyPath: a track of straight legs through points given in its object's local space, open or
// looped (the last point joins the first). Carts (DollyCart) ride it by distance from the first
// point. The legs' world lengths are cached and taken again when the track or a parent moves.
#pragma once
#include <cstdint>
#include <vector>

#include "engine/core/component.h"

namespace tabby {

class DollyPath : public Behaviour {
public:
    std::vector<Vec3> points;  // local positions, in order
    bool looped = false;

    // Length of the whole track in world units (0 with fewer than two points).
    float Length() const;
    // Distance along the track wrapped (looped) or clamped (open) to the track.
    float Normalize(float distance) const;
    // World position and unit direction of travel at a distance along the track.
    Vec3 PointAt(float distance) const;
    Vec3 TangentAt(float distance) const;
    // Distance along the track of the track point nearest to `world`.
    float ClosestDistance(const Vec3& world) const;
    // World position of point i.
    Vec3 WorldPoint(size_t i) const;

    TABBY_COMPONENT_OF(DollyPath, Behaviour, FIELDS(points, looped))

private:
    size_t legCount() const;
    // Leg index and distance into it for a normalized distance.
    size_t Locate(float distance, float& into) const;
    void Refresh() const;
    mutable std::vector<float> starts_;  // track distance where each leg starts, then the length
    mutable std::vector<Vec3> world_;    // the points in world space
    mutable uint64_t seenChanges_ = UINT64_MAX;
    mutable size_t seenCount_ = SIZE_MAX;
    mutable bool seenLooped_ = false;
};

}  // namespace tabby

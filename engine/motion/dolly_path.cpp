/*
 * Converts between track distances and world positions through two caches: the points in world
 * space and the running sum of leg lengths. Refresh rebuilds both, and the queries reach it
 * directly or through Normalize and Length before they index the caches. Locate depends on that
 * order, as it neither refreshes nor normalizes.
 */
#include "engine/motion/dolly_path.h"

#include <cmath>

#include "engine/core/transform.h"

namespace tabby {

size_t DollyPath::legCount() const {
    if (points.size() < 2) return 0;
    // A loop has a closing leg: four points make four legs looped, three open.
    return looped ? points.size() : points.size() - 1;
}

void DollyPath::Refresh() const {
    // The track moves with its object and the object's parents.
    uint64_t changes = 0;
    // The sum covers the whole parent chain, so one number shows a move at any level.
    for (const Transform* t = transform(); t; t = t->parent()) changes += t->changeCount();
    if (changes == seenChanges_ && points.size() == seenCount_ && looped == seenLooped_) return;
    seenChanges_ = changes;
    seenCount_ = points.size();
    seenLooped_ = looped;
    world_.resize(points.size());
    const Transform* t = transform();
    for (size_t i = 0; i < points.size(); ++i) world_[i] = t->TransformPoint(points[i]);
    const size_t legs = legCount();
    // One entry more than there are legs, the last being the full length: legs of 3, 4 and 5 give
    // 0, 3, 7, 12. Without legs the single 0 makes Length return 0.
    starts_.assign(legs + 1, 0.0f);
    for (size_t i = 0; i < legs; ++i) {
        const Vec3& a = world_[i];
        const Vec3& b = world_[(i + 1) % world_.size()];
        starts_[i + 1] = starts_[i] + glm::length(b - a);
    }
}

Vec3 DollyPath::WorldPoint(size_t i) const {
    Refresh();
    return i < world_.size() ? world_[i] : transform()->position();
}

float DollyPath::Length() const {
    Refresh();
    return starts_.empty() ? 0.0f : starts_.back();
}

float DollyPath::Normalize(float distance) const {
    const float len = Length();
    if (len <= 0 || !std::isfinite(distance)) return 0;
    if (looped) {
        // On a loop of length 12, a distance of -2 becomes 10, and 12 becomes 0.
        float d = std::fmod(distance, len);
        return d < 0 ? d + len : d;
    }
    return Clamp(distance, 0, len);
}

size_t DollyPath::Locate(float distance, float& into) const {
    const size_t legs = legCount();
    size_t i = 0;
    // Few legs: a linear walk is as quick as a search.
    while (i + 1 < legs && distance >= starts_[i + 1]) ++i;
    // With starts 0, 3, 7, 12, a distance of 8 is 1 into leg 2. The walk stops at the last leg, so
    // the full length of an open track still lands on it.
    into = distance - starts_[i];
    return i;
}

Vec3 DollyPath::PointAt(float distance) const {
    if (legCount() == 0) return points.empty() ? transform()->position() : WorldPoint(0);
    const float d = Normalize(distance);
    float into = 0;
    const size_t i = Locate(d, into);
    const Vec3& a = world_[i];
    const Vec3& b = world_[(i + 1) % world_.size()];
    const float len = starts_[i + 1] - starts_[i];
    // Two equal points make a leg of length 0, which must not be divided by.
    return len > 0 ? a + (b - a) * (into / len) : a;
}

Vec3 DollyPath::TangentAt(float distance) const {
    if (legCount() == 0) return transform()->forward();
    float into = 0;
    const size_t i = Locate(Normalize(distance), into);
    const Vec3 d = world_[(i + 1) % world_.size()] - world_[i];
    const float len = glm::length(d);
    return len > 0 ? d / len : transform()->forward();
}

float DollyPath::ClosestDistance(const Vec3& p) const {
    const size_t legs = legCount();
    Refresh();
    if (legs == 0) return 0;
    float best = INFINITY, at = 0;
    for (size_t i = 0; i < legs; ++i) {
        const Vec3& a = world_[i];
        const Vec3 ab = world_[(i + 1) % world_.size()] - a;
        const float len2 = glm::dot(ab, ab);
        // Projects p onto the leg's line and clamps to its ends, so a point past a corner maps to
        // the corner.
        const float t = len2 > 0 ? Clamp01(glm::dot(p - a, ab) / len2) : 0;
        const Vec3 q = a + ab * t;
        const float d2 = glm::dot(p - q, p - q);
        // On a tie the earlier leg wins.
        if (d2 < best) {
            best = d2;
            at = starts_[i] + (starts_[i + 1] - starts_[i]) * t;
        }
    }
    return at;
}

}  // namespace tabby

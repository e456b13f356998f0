// Rect: an axis-aligned rectangle given by its lower-left corner and its size.
#pragma once
#include "engine/core/reflect.h"

namespace tabby {

struct Rect {
    float x = 0, y = 0, width = 0, height = 0;
    Vec2 min() const { return {x, y}; }
    Vec2 max() const { return {x + width, y + height}; }
    Vec2 size() const { return {width, height}; }
    Vec2 center() const { return {x + width * 0.5f, y + height * 0.5f}; }
    // Edges included, so touching rectangles share their border points.
    bool Contains(Vec2 p) const { return p.x >= x && p.y >= y && p.x <= x + width && p.y <= y + height; }
    bool operator==(const Rect&) const = default;
    static Rect MinMax(Vec2 a, Vec2 b) {
        Vec2 lo = glm::min(a, b), hi = glm::max(a, b);
        return {lo.x, lo.y, hi.x - lo.x, hi.y - lo.y};
    }
    TABBY_STRUCT(Rect, FIELDS(x, y, width, height))
};

}  // namespace tabby

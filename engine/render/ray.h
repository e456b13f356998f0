// Ray: an origin and a unit direction, as cameras cast them through screen points.
#pragma once
#include "engine/core/math.h"

namespace tabby {

struct Ray {
    Vec3 origin{0, 0, 0};
    Vec3 direction{0, 0, 1};
    Vec3 GetPoint(float distance) const { return origin + direction * distance; }
};

}  // namespace tabby

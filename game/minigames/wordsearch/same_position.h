// Position equality of the word search: two world positions are the same square when their
// squared distance is below 1e-10.
#pragma once
#include "engine/core/math.h"

namespace tabby::game {

inline bool SamePosition(Vec3 a, Vec3 b) {
    const Vec3 d = a - b;
    return glm::dot(d, d) < 1e-10f;
}

}  // namespace tabby::game

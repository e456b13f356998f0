/*
 * Finds a sprite's world corners, with its pivot at the transform's origin.
 */
#include "engine/ui/sprite_renderer.h"

#include "engine/core/game_object.h"

namespace tabby {

bool SpriteRenderer::GetWorldCorners(Vec3 corners[4]) const {
    Sprite* s = sprite.get();
    if (!s) return false;
    Vec2 size = s->worldSize();
    // A 2 x 1 sprite with a centred pivot runs from (-1, -0.5) to (1, 0.5).
    Vec2 lo = -s->pivot * size, hi = (Vec2(1, 1) - s->pivot) * size;
    Vec3 local[4] = {{lo.x, lo.y, 0}, {lo.x, hi.y, 0}, {hi.x, hi.y, 0}, {hi.x, lo.y, 0}};
    for (int i = 0; i < 4; ++i) corners[i] = transform()->TransformPoint(local[i]);
    return true;
}

}  // namespace tabby

// SpriteRenderer: a sprite drawn in the world on the transform's XY plane, its size from the
// sprite's pixel rectangle and pixels per unit, scaled by the transform.
#pragma once
#include "engine/render/renderer.h"
#include "engine/ui/sprite.h"

namespace tabby {

class SpriteRenderer : public Renderer {
public:
    Ref<Sprite> sprite;
    Color color = Color::White();
    bool flipX = false;
    bool flipY = false;

    // The four world corners of the drawn sprite (none without a sprite): lower left, upper
    // left, upper right, lower right.
    bool GetWorldCorners(Vec3 corners[4]) const;

    TABBY_COMPONENT_OF(SpriteRenderer, Renderer, FIELDS(sprite, color, flipX, flipY))
};

}  // namespace tabby

// Sprite asset: a rectangle of a texture, in pixels, with its pivot and the pixels per world
// unit used when a sprite renderer draws it in the world.
#pragma once
#include <string>

#include "engine/core/asset.h"
#include "engine/ui/rect.h"

namespace tabby {

class Sprite : public Asset {
public:
    std::string texture;        // name of the Texture asset the pixels come from
    Rect rect{0, 0, 100, 100};  // pixel rectangle inside the texture
    Vec2 pivot{0.5f, 0.5f};     // in 0..1 of the rectangle
    float pixelsPerUnit = 100;

    // Size in world units when drawn by a SpriteRenderer.
    Vec2 worldSize() const {
        float ppu = pixelsPerUnit > 0 ? pixelsPerUnit : 100;
        return {rect.width / ppu, rect.height / ppu};
    }

    TABBY_ASSET(Sprite, Asset, FIELDS(texture, rect, pivot, pixelsPerUnit))
};

}  // namespace tabby

// Sprite asset: a rectangle of a texture, in pixels, with its pivot and the pixels per world
// unit used when a sprite renderer draws it in the world. A sprite that gives no rectangle of
// its own (an empty `rect`) is its whole texture; a rectangle is kept inside the texture.
// `border` marks the edges (left, bottom, right, top, in pixels) that a sliced image keeps at
// their size while it stretches the middle.
#pragma once
#include <string>

#include "engine/core/asset.h"
#include "engine/ui/rect.h"

namespace tabby {

class Sprite : public Asset {
public:
    std::string texture;     // name of the Texture asset the pixels come from
    Rect rect{0, 0, 0, 0};   // pixel rectangle inside the texture; empty: the whole texture
    Vec2 pivot{0.5f, 0.5f};  // in 0..1 of the rectangle
    float pixelsPerUnit = 100;
    Vec4 border{0, 0, 0, 0};  // left, bottom, right, top (pixels) for sliced drawing

    // The rectangle drawn, for a texture of the given size (0 when unknown): `rect` cut to the
    // texture, the whole texture for an empty `rect`, and 100 x 100 when neither is known.
    Rect pixelRect(int textureWidth, int textureHeight) const;
    // The same with the size the Texture asset declares.
    Rect pixelRect() const;

    // Size in world units when drawn by a SpriteRenderer.
    Vec2 worldSize() const {
        float ppu = pixelsPerUnit > 0 ? pixelsPerUnit : 100;
        Rect r = pixelRect();
        return {r.width / ppu, r.height / ppu};
    }

    TABBY_ASSET(Sprite, Asset, FIELDS(texture, rect, pivot, pixelsPerUnit, border))
};

}  // namespace tabby

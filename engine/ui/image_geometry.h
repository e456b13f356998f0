// Where an image's pixels go: the quads (screen corners and texture coordinates) that draw an
// image's sprite in its rectangle. A simple image is its sprite once, stretched to the
// rectangle (or fitted inside it, keeping the sprite's shape, with `preserveAspect`); a sliced
// image keeps the sprite's borders at their size and stretches the middle; a tiled image
// repeats the sprite at its size from the lower-left corner, cutting the last row and column.
// Filled images are drawn by the renderer from the simple quad.
#pragma once
#include <vector>

#include "engine/ui/image.h"
#include "engine/ui/rect.h"

namespace tabby {

struct ImageQuad {
    Vec2 p0, p1;    // lower-left and upper-right screen corners (pixels, y up)
    Vec2 uv0, uv1;  // texture coordinates of those corners (v up)
};

// Appends the quads of `img` drawn in screen rectangle `r`. `pixelScale` is screen pixels per
// sprite pixel (the canvas scale); `textureWidth` x `textureHeight` the size of the sprite's
// texture as drawn. An image without a sprite is one quad over the whole rectangle.
void ImageQuads(const Image& img, const Rect& r, float pixelScale, int textureWidth, int textureHeight,
                std::vector<ImageQuad>& out);

}  // namespace tabby

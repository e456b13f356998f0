/*
 * Works out which texture pixels a sprite covers, with fallbacks for an unknown texture size.
 */
#include "engine/ui/sprite.h"

#include <algorithm>

#include "engine/render/texture.h"

namespace tabby {

Rect Sprite::pixelRect(int tw, int th) const {
    const bool whole = rect.width <= 0 || rect.height <= 0;
    if (tw <= 0 || th <= 0) return whole ? Rect{0, 0, 100, 100} : rect;
    if (whole) return Rect{0, 0, float(tw), float(th)};
    const float x0 = std::clamp(rect.x, 0.f, float(tw)), y0 = std::clamp(rect.y, 0.f, float(th));
    // With x0 as lower bound the width cannot turn negative; x 90 and width 20 in a texture 100
    // wide leave 10.
    const float x1 = std::clamp(rect.x + rect.width, x0, float(tw)),
                y1 = std::clamp(rect.y + rect.height, y0, float(th));
    return Rect{x0, y0, x1 - x0, y1 - y0};
}

Rect Sprite::pixelRect() const {
    const Texture* t = Assets::Find<Texture>(texture);
    return t ? pixelRect(t->width, t->height) : pixelRect(0, 0);
}

}  // namespace tabby

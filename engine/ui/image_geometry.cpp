/*
 * Turns an image and its rectangle into textured quads, which are appended to the caller's list.
 * ImageQuads converts the sprite's pixel rectangle to texture coordinates, then picks a helper by
 * image type: one stretched quad, a grid of up to nine, or repeated tiles. Filled images get the
 * same full quad as simple ones, as fillAmount is not applied here.
 */
#include "engine/ui/image_geometry.h"

#include <algorithm>
#include <cmath>

namespace tabby {

namespace {

// At most this many tiles per image: a tiny sprite in a huge rectangle is cut off, not looped.
constexpr int kMaxTiles = 4096;

void Stretched(const Rect& r, Vec2 uv0, Vec2 uv1, std::vector<ImageQuad>& out) {
    out.push_back(ImageQuad{r.min(), r.max(), uv0, uv1});
}

// The part of `r` that shows a sprite of `size` pixels with its shape kept, centred.
Rect Fitted(const Rect& r, Vec2 size) {
    if (size.x <= 0 || size.y <= 0 || r.width <= 0 || r.height <= 0) return r;
    // The smaller ratio makes the whole sprite fit. A 50x50 sprite in a 200x100 rectangle gets k =
    // 2, so it is drawn 100x100 with 50 units free on each side.
    const float k = std::min(r.width / size.x, r.height / size.y);
    const Vec2 s = size * k;
    return Rect{r.x + (r.width - s.x) * 0.5f, r.y + (r.height - s.y) * 0.5f, s.x, s.y};
}

void Sliced(const Rect& r, const Rect& px, Vec4 border, float scale, Vec2 tex, std::vector<ImageQuad>& out) {
    // Screen widths of the left/right and bottom/top borders, shrunk together when the
    // rectangle is smaller than both borders.
    float l = border.x * scale, b = border.y * scale, rt = border.z * scale, t = border.w * scale;
    // Borders of 30 and 10 in a width of 20 become 15 and 5, which keeps their proportion and
    // leaves the middle column empty.
    if (l + rt > r.width && l + rt > 0) {
        const float k = r.width / (l + rt);
        l *= k;
        rt *= k;
    }
    if (b + t > r.height && b + t > 0) {
        const float k = r.height / (b + t);
        b *= k;
        t *= k;
    }
    const float xs[4] = {r.x, r.x + l, r.x + r.width - rt, r.x + r.width};
    const float ys[4] = {r.y, r.y + b, r.y + r.height - t, r.y + r.height};
    // The texture cuts use the unscaled border, so a shrunken border still shows all of its art.
    const float us[4] = {px.x / tex.x, (px.x + border.x) / tex.x, (px.x + px.width - border.z) / tex.x,
                         (px.x + px.width) / tex.x};
    const float vs[4] = {px.y / tex.y, (px.y + border.y) / tex.y, (px.y + px.height - border.w) / tex.y,
                         (px.y + px.height) / tex.y};
    // Cells without width or height are skipped; a sprite with only a left border gives two quads.
    for (int j = 0; j < 3; ++j)
        for (int i = 0; i < 3; ++i)
            if (xs[i + 1] > xs[i] && ys[j + 1] > ys[j])
                out.push_back(
                    ImageQuad{{xs[i], ys[j]}, {xs[i + 1], ys[j + 1]}, {us[i], vs[j]}, {us[i + 1], vs[j + 1]}});
}

void Tiled(const Rect& r, Vec2 tile, Vec2 uv0, Vec2 uv1, std::vector<ImageQuad>& out) {
    if (tile.x <= 0 || tile.y <= 0) return Stretched(r, uv0, uv1, out);
    // The small subtraction stops a rounding error from adding a sliver: 2.00005 tiles count as 2,
    // while 2.5 still count as 3.
    const int cols = int(std::ceil(r.width / tile.x - 1e-4f)), rows = int(std::ceil(r.height / tile.y - 1e-4f));
    if (cols <= 0 || rows <= 0) return;
    // The product is taken in double because it could overflow an int. Above the limit the sprite
    // is drawn once, stretched over the rectangle.
    if (cols * double(rows) > kMaxTiles) return Stretched(r, uv0, uv1, out);
    for (int j = 0; j < rows; ++j) {
        const float y0 = r.y + j * tile.y, y1 = std::min(y0 + tile.y, r.y + r.height);
        const float fv = (y1 - y0) / tile.y;
        for (int i = 0; i < cols; ++i) {
            const float x0 = r.x + i * tile.x, x1 = std::min(x0 + tile.x, r.x + r.width);
            // The last column may be cut. For a width of 120 and tiles of 50, the third spans 100
            // to 120, so fu is 0.4 and it shows the first 40% of the sprite.
            const float fu = (x1 - x0) / tile.x;
            out.push_back(
                ImageQuad{{x0, y0}, {x1, y1}, uv0, {uv0.x + (uv1.x - uv0.x) * fu, uv0.y + (uv1.y - uv0.y) * fv}});
        }
    }
}

}  // namespace

void ImageQuads(const Image& img, const Rect& r, float pixelScale, int tw, int th, std::vector<ImageQuad>& out) {
    const Sprite* s = img.activeSprite();
    if (!s) return Stretched(r, {0, 0}, {1, 1}, out);
    const Rect px = s->pixelRect(tw, th);
    // A texture size of zero counts as 1, so the divisions below stay defined.
    const Vec2 tex{float(std::max(tw, 1)), float(std::max(th, 1))};
    const Vec2 uv0{px.x / tex.x, px.y / tex.y};
    const Vec2 uv1{(px.x + px.width) / tex.x, (px.y + px.height) / tex.y};
    const Vec4 border = s->border;
    const bool hasBorder = border.x > 0 || border.y > 0 || border.z > 0 || border.w > 0;
    switch (img.type) {
        case ImageType::Sliced:
            if (hasBorder) return Sliced(r, px, border, pixelScale, tex, out);
            return Stretched(r, uv0, uv1, out);
        case ImageType::Tiled:
            return Tiled(r, px.size() * pixelScale, uv0, uv1, out);
        case ImageType::Simple:
        case ImageType::Filled:
            // Fitted needs only the sprite's proportions, so its size is passed without
            // pixelScale.
            return Stretched(img.preserveAspect ? Fitted(r, px.size()) : r, uv0, uv1, out);
    }
}

}  // namespace tabby

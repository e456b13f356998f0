// A baked font atlas (stb_truetype) for interface text: Latin-1 glyphs at one pixel size,
// scaled to each label's size; lays out lines with word wrap inside a rectangle.
#pragma once
#include <string>
#include <vector>

#include "engine/core/math.h"

namespace tabby::gl {

struct GlyphQuad {
    Vec2 p0, p1;  // screen corners (y up)
    Vec2 uv0, uv1;
};

class FontAtlas {
public:
    ~FontAtlas();
    // Loads a TrueType file; false (with an error line) when it cannot be read.
    bool Load(const std::string& ttfPath, float bakePixels = 48);
    bool loaded() const { return texture_ != 0; }
    unsigned texture() const { return texture_; }
    // Glyph quads for `text` at `size` pixels inside the box [min, max], aligned by h (0 left,
    // 1 centre, 2 right) and v (0 top, 1 middle, 2 bottom). Appends to `out`.
    void Layout(const std::string& text, float size, Vec2 min, Vec2 max, int h, int v,
                std::vector<GlyphQuad>& out) const;
    float LineWidth(const std::string& line, float size) const;

private:
    struct Glyph {
        float x0, y0, x1, y1;  // atlas pixels
        float xoff, yoff, advance;
    };
    std::vector<Glyph> glyphs_;  // code points 32..255
    float bake_ = 48;
    float ascent_ = 0, lineGap_ = 0;
    int atlasW_ = 1024, atlasH_ = 1024;
    unsigned texture_ = 0;
    const Glyph* Find(unsigned cp) const;
};

// Decodes UTF-8 into code points (invalid bytes become '?').
std::vector<unsigned> DecodeUtf8(const std::string& s);

}  // namespace tabby::gl

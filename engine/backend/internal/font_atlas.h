// A font atlas for interface text: glyphs of one font rasterized at one pixel size into one
// texture, scaled to each label's size, and laid out in lines with word wrap inside a
// rectangle. Texts are UTF-8. ASCII and Latin-1 are made when the font loads; any other
// character is added the first time a label uses it, so every character the font has can be
// drawn; a character it lacks comes from the fallback font when that has it. A character neither
// has is drawn as the replacement character (and logged once);
// the content checker reports such characters in the pack.
#pragma once
#include <string>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "engine/backend/font_face.h"
#include "engine/backend/internal/text_wrap.h"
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
    // A second font for the characters the first lacks (Japanese); false when unreadable.
    bool LoadFallback(const std::string& ttfPath);
    bool loaded() const { return texture_ != 0; }
    unsigned texture() const { return texture_; }
    // Glyph quads for `text` at `size` pixels inside the box [min, max], aligned by h (0 left,
    // 1 centre, 2 right) and v (0 top, 1 middle, 2 bottom). Appends to `out`. New characters
    // are added to the atlas on the way. Allocates nothing once its scratch and `out` have
    // grown to the text's size, so a label whose text changes each frame costs no allocation.
    void Layout(const std::string& text, float size, Vec2 min, Vec2 max, int h, int v, std::vector<GlyphQuad>& out);
    float LineWidth(const std::string& line, float size);
    // Glyphs in the atlas so far.
    size_t glyphCount() const { return glyphs_.size(); }

private:
    struct Glyph {
        float x0, y0, x1, y1;  // atlas pixels
        float xoff, yoff, advance;
    };
    // The glyph of `cp`, added to the atlas when new; null only without a font.
    const Glyph* Find(unsigned cp);
    float Advance(unsigned cp) {
        const Glyph* g = Find(cp);
        return g ? g->advance : 0;
    }
    bool Add(unsigned cp, const FontFace& face, float scale);
    bool Add(unsigned cp) { return Add(cp, face_, scale_); }
    FontFace face_;
    FontFace fallback_;
    float fallbackScale_ = 0;
    std::unordered_map<unsigned, Glyph> glyphs_;
    std::unordered_set<unsigned> reported_;  // characters the font lacks, logged once each
    std::vector<unsigned> codePoints_;       // scratch for decoding
    // Scratch of Layout: the text's code points, its pieces, and its lines as runs of pieces.
    struct LineSpan {
        uint32_t first, last;  // pieces [first, last)
        float width;           // in atlas pixels
    };
    std::vector<unsigned> layoutCodePoints_;
    std::vector<WrapSpan> layoutPieces_;
    std::vector<LineSpan> layoutLines_;
    GlyphBitmap bitmap_;  // scratch for rasterizing
    float bake_ = 48, scale_ = 0;
    float ascent_ = 0, lineGap_ = 0;
    int atlasW_ = 2048, atlasH_ = 2048;
    int penX_ = 1, penY_ = 1, rowH_ = 0;  // the shelf packer: next free place and current row height
    bool full_ = false;
    unsigned texture_ = 0;
};

}  // namespace tabby::gl

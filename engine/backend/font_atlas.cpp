/*
 * Bakes font glyphs into one texture and lays text out as quads that sample it. Load sets the bake
 * size, clears the packing and adds the common characters; Find adds others the first time they
 * are asked for, from the main or the fallback face. Layout and LineWidth get their glyphs through
 * Find, so measuring text can also upload to the texture. The GL calls need a current context, and
 * until Load succeeds there are no glyphs and Layout adds nothing.
 */
#include "engine/backend/internal/font_atlas.h"

#include <epoxy/gl.h>

#include <algorithm>

#include "engine/backend/internal/text_wrap.h"
#include "engine/core/log.h"
#include "engine/core/utf8.h"

namespace tabby::gl {

FontAtlas::~FontAtlas() {
    if (texture_) glDeleteTextures(1, &texture_);
}

// Loading again reuses the texture name but starts with an empty glyph table, so all glyphs come
// from the new face at the new size.
bool FontAtlas::Load(const std::string& path, float bakePixels) {
    std::string error;
    if (!face_.Load(path, error)) {
        LogError(error + "; interface text is not drawn");
        return false;
    }
    bake_ = bakePixels;
    scale_ = face_.ScaleForPixelHeight(bakePixels);
    face_.LineMetrics(scale_, ascent_, lineGap_);
    glyphs_.clear();
    // Packing starts one texel in, and Add leaves a texel after each glyph, so linear filtering
    // does not pick up a neighbour's edge.
    penX_ = penY_ = 1;
    rowH_ = 0;
    full_ = false;
    // One byte of coverage a texel, read by the shaders as white with that coverage as alpha
    // (the swizzle), so one shader draws text and images, and the atlas is big enough for the
    // kana and kanji of the Japanese texts at a quarter of the memory of colour texels.
    std::vector<unsigned char> clear(size_t(atlasW_) * atlasH_, 0);
    if (!texture_) glGenTextures(1, &texture_);
    glBindTexture(GL_TEXTURE_2D, texture_);
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_R8, atlasW_, atlasH_, 0, GL_RED, GL_UNSIGNED_BYTE, clear.data());
    const GLint whiteWithCoverage[4] = {GL_ONE, GL_ONE, GL_ONE, GL_RED};
    glTexParameteriv(GL_TEXTURE_2D, GL_TEXTURE_SWIZZLE_RGBA, whiteWithCoverage);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    // Printable ASCII and the upper Latin-1 range are baked up front, which also makes '?'
    // available as a last resort before the atlas can fill.
    for (unsigned cp = 32; cp < 127; ++cp) Add(cp);
    for (unsigned cp = 160; cp < 256; ++cp) Add(cp);
    return true;
}

bool FontAtlas::LoadFallback(const std::string& path) {
    std::string error;
    if (!fallback_.Load(path, error)) {
        LogWarning(error + "; characters the interface font lacks are drawn as boxes");
        return false;
    }
    // Uses the bake size set by Load, so Load has to come first; both faces then share one pixel
    // height and Layout can scale them alike.
    fallbackScale_ = fallback_.ScaleForPixelHeight(bake_);
    return true;
}

// Packs glyphs left to right in rows as high as their tallest glyph. In an atlas 100 texels wide
// with the pen at 90, a glyph 12 wide would need 103 and so opens a new row.
bool FontAtlas::Add(unsigned cp, const FontFace& face, float scale) {
    face.Rasterize(cp, scale, bitmap_);
    const int w = bitmap_.width, h = bitmap_.height;
    if (penX_ + w + 1 > atlasW_) {  // next row of the shelf
        penX_ = 1;
        penY_ += rowH_ + 1;
        rowH_ = 0;
    }
    if (penY_ + h + 1 > atlasH_) {
        // The flag only limits the warning to one. The room is tested again on each call, so a
        // smaller glyph may still fit later.
        if (!full_) LogWarning("the font atlas is full; new characters are drawn as '?'");
        full_ = true;
        return false;
    }
    // A glyph without pixels uploads nothing but is stored all the same, because its advance moves
    // the pen.
    if (w > 0 && h > 0) {
        glBindTexture(GL_TEXTURE_2D, texture_);
        // Rows are tightly packed bytes. With GL's default alignment of 4, a glyph 5 texels wide
        // would be read as 8 bytes a row and come out skewed.
        glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
        glTexSubImage2D(GL_TEXTURE_2D, 0, penX_, penY_, w, h, GL_RED, GL_UNSIGNED_BYTE, bitmap_.coverage.data());
    }
    glyphs_[cp] = Glyph{float(penX_),        float(penY_),        float(penX_ + w), float(penY_ + h),
                        float(bitmap_.xoff), float(bitmap_.yoff), bitmap_.advance};
    penX_ += w + 1;
    rowH_ = std::max(rowH_, h);
    return true;
}

const FontAtlas::Glyph* FontAtlas::Find(unsigned cp) {
    if (glyphs_.empty()) return nullptr;
    if (auto it = glyphs_.find(cp); it != glyphs_.end()) return &it->second;
    if (!face_.HasGlyph(cp) && fallback_.loaded() && fallback_.HasGlyph(cp)) {
        if (!Add(cp, fallback_, fallbackScale_)) return glyphs_.count('?') ? &glyphs_['?'] : nullptr;
        return &glyphs_[cp];
    }
    if (!face_.HasGlyph(cp)) {
        // Inserting into the set succeeds once per code point, so text drawn every frame logs one
        // warning for each missing character.
        if (reported_.insert(cp).second)
            LogWarning("the font has no glyph for " + CodePointLabel(cp) +
                       "; it is drawn as the replacement character");
        // Every missing character is drawn as the replacement character (or '?').
        if (auto it = glyphs_.find(kReplacementCharacter); it != glyphs_.end()) return &it->second;
        if (face_.HasGlyph(kReplacementCharacter) && Add(kReplacementCharacter)) return &glyphs_[kReplacementCharacter];
        return glyphs_.count('?') ? &glyphs_['?'] : nullptr;
    }
    if (!Add(cp)) return glyphs_.count('?') ? &glyphs_['?'] : nullptr;
    return &glyphs_[cp];
}

// Advances are stored at bake size and scaled at the end: a sum of 64 baked at 32 pixels is 32
// wide at size 16. No wrapping is applied.
float FontAtlas::LineWidth(const std::string& line, float size) {
    float w = 0;
    codePoints_.clear();
    DecodeUtf8(line, codePoints_);
    for (unsigned cp : codePoints_)
        if (auto* g = Find(cp)) w += g->advance;
    return w * size / bake_;
}

// Appends quads to `out` without clearing it. Coordinates grow upwards; h is 0 for left, 1 for
// centre, otherwise right, and v is 0 for top, 1 for middle, otherwise bottom. Text that is too
// tall runs out of the box, as nothing is clipped here.
void FontAtlas::Layout(const std::string& text, float size, Vec2 min, Vec2 max, int h, int v,
                       std::vector<GlyphQuad>& out) {
    if (glyphs_.empty() || size <= 0) return;
    const float k = size / bake_;
    const float boxW = max.x - min.x;
    const float spaceAdvance = Advance(' ');
    // The working lists are members so their memory is reused between calls.
    auto& cps = layoutCodePoints_;
    auto& pieces = layoutPieces_;
    auto& lines = layoutLines_;
    cps.clear();
    pieces.clear();
    lines.clear();
    DecodeUtf8(text, cps);
    // Break into lines on newlines, then wrap pieces that overflow the box. Widths are summed
    // glyph by glyph in reading order, as the whole line's width would be.
    size_t start = 0;
    // Each pass handles the text up to one newline and adds at least one line, so blank lines keep
    // their height.
    while (true) {
        size_t nl = start;
        while (nl < cps.size() && cps[nl] != '\n') ++nl;
        const size_t first = pieces.size();
        AppendWrapSpans(cps, start, nl, pieces);
        auto widthAfter = [&](float w, const WrapSpan& piece) {
            for (uint32_t c = piece.begin; c < piece.end; ++c) w += Advance(cps[c]);
            return w;
        };
        LineSpan line{uint32_t(first), uint32_t(first), 0};
        for (size_t i = first; i < pieces.size(); ++i) {
            const WrapSpan& piece = pieces[i];
            const bool empty = line.last == line.first;
            // Widths stay in bake units until compared. A line of 150, a space of 10 and a piece
            // of 60 make 220, which at half scale is 110 and breaks in a box 100 wide.
            const float trial = widthAfter(empty ? 0 : line.width + (piece.afterSpace ? spaceAdvance : 0), piece);
            // The first piece of a line is accepted whatever its width, so a piece wider than the
            // box overflows instead of leaving an empty line before it.
            if (!empty && trial * size / bake_ > boxW) {
                lines.push_back(line);
                line = LineSpan{uint32_t(i), uint32_t(i + 1), widthAfter(0, piece)};
            } else {
                line.last = uint32_t(i + 1);
                line.width = trial;
            }
        }
        lines.push_back(line);
        if (nl >= cps.size()) break;
        start = nl + 1;
    }
    const float lineH = lineGap_ * k;
    const float total = lineH * float(lines.size());
    // For a box from 0 to 100 and 40 of text, the top lies at 100, 70 or 40.
    const float top = v == 0 ? max.y : v == 1 ? (min.y + max.y + total) * 0.5f : min.y + total;
    for (size_t li = 0; li < lines.size(); ++li) {
        const LineSpan& line = lines[li];
        const float w = line.width * size / bake_;
        float x = h == 0 ? min.x : h == 1 ? (min.x + max.x - w) * 0.5f : max.x - w;
        const float baseline = top - ascent_ * k - lineH * float(li);
        auto place = [&](unsigned cp) {
            const Glyph* g = Find(cp);
            if (!g) return;
            // Glyph offsets count downwards from the baseline while the box counts upwards, hence
            // the subtraction.
            float gx0 = x + g->xoff * k, gy1 = baseline - g->yoff * k;
            // The bottom edge gy0 pairs with the glyph's y1 in the texture, because atlas rows run
            // downwards.
            float gx1 = gx0 + (g->x1 - g->x0) * k, gy0 = gy1 - (g->y1 - g->y0) * k;
            if (g->x1 > g->x0)
                out.push_back(GlyphQuad{
                    {gx0, gy0}, {gx1, gy1}, {g->x0 / atlasW_, g->y1 / atlasH_}, {g->x1 / atlasW_, g->y0 / atlasH_}});
            x += g->advance * k;
        };
        for (uint32_t i = line.first; i < line.last; ++i) {
            // The space before a piece is drawn only inside a line, so a wrapped line does not
            // start with one; this matches the widths summed above.
            if (i > line.first && pieces[i].afterSpace) place(' ');
            for (uint32_t c = pieces[i].begin; c < pieces[i].end; ++c) place(cps[c]);
        }
    }
}

}  // namespace tabby::gl

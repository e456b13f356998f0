#include "engine/backend/internal/font_atlas.h"

#include <epoxy/gl.h>

#include <fstream>
#include <iterator>

#define STB_TRUETYPE_IMPLEMENTATION
#include <stb_truetype.h>

#include "engine/core/log.h"

namespace tabby::gl {

std::vector<unsigned> DecodeUtf8(const std::string& s) {
    std::vector<unsigned> out;
    for (size_t i = 0; i < s.size();) {
        unsigned char c = s[i];
        int n = c < 0x80 ? 1 : (c >> 5) == 6 ? 2 : (c >> 4) == 14 ? 3 : (c >> 3) == 30 ? 4 : 0;
        if (n == 0 || i + n > s.size()) {
            out.push_back('?');
            ++i;
            continue;
        }
        unsigned cp = n == 1 ? c : c & (0x7f >> n);
        for (int k = 1; k < n; ++k) cp = (cp << 6) | (s[i + k] & 0x3f);
        out.push_back(cp);
        i += n;
    }
    return out;
}

FontAtlas::~FontAtlas() {
    if (texture_) glDeleteTextures(1, &texture_);
}

bool FontAtlas::Load(const std::string& path, float bakePixels) {
    std::ifstream f(path, std::ios::binary);
    std::vector<unsigned char> ttf((std::istreambuf_iterator<char>(f)), std::istreambuf_iterator<char>());
    if (ttf.empty()) {
        LogError("font " + path + " cannot be read; interface text is not drawn");
        return false;
    }
    bake_ = bakePixels;
    std::vector<unsigned char> bitmap(size_t(atlasW_) * atlasH_);
    std::vector<stbtt_bakedchar> chars(224);
    if (stbtt_BakeFontBitmap(ttf.data(), 0, bakePixels, bitmap.data(), atlasW_, atlasH_, 32, 224, chars.data()) <= 0)
        LogWarning("font atlas too small for every glyph of " + path);
    stbtt_fontinfo info;
    stbtt_InitFont(&info, ttf.data(), 0);
    int asc = 0, desc = 0, gap = 0;
    stbtt_GetFontVMetrics(&info, &asc, &desc, &gap);
    float scale = stbtt_ScaleForPixelHeight(&info, bakePixels);
    ascent_ = asc * scale;
    lineGap_ = (asc - desc + gap) * scale;
    glyphs_.clear();
    for (auto& c : chars)
        glyphs_.push_back(Glyph{float(c.x0), float(c.y0), float(c.x1), float(c.y1), c.xoff, c.yoff, c.xadvance});
    // Expand to RGBA white with the coverage as alpha, so one shader draws text and images.
    std::vector<unsigned char> rgba(bitmap.size() * 4);
    for (size_t i = 0; i < bitmap.size(); ++i) {
        rgba[i * 4] = rgba[i * 4 + 1] = rgba[i * 4 + 2] = 255;
        rgba[i * 4 + 3] = bitmap[i];
    }
    glGenTextures(1, &texture_);
    glBindTexture(GL_TEXTURE_2D, texture_);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, atlasW_, atlasH_, 0, GL_RGBA, GL_UNSIGNED_BYTE, rgba.data());
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    return true;
}

const FontAtlas::Glyph* FontAtlas::Find(unsigned cp) const {
    if (cp < 32 || cp >= 32 + glyphs_.size()) cp = '?';
    return glyphs_.empty() ? nullptr : &glyphs_[cp - 32];
}

float FontAtlas::LineWidth(const std::string& line, float size) const {
    float w = 0;
    for (unsigned cp : DecodeUtf8(line))
        if (auto* g = Find(cp)) w += g->advance;
    return w * size / bake_;
}

void FontAtlas::Layout(const std::string& text, float size, Vec2 min, Vec2 max, int h, int v,
                       std::vector<GlyphQuad>& out) const {
    if (glyphs_.empty() || size <= 0) return;
    float k = size / bake_;
    float boxW = max.x - min.x;
    // Break into lines on newlines, then wrap words that overflow the box.
    std::vector<std::string> lines;
    size_t start = 0;
    while (start <= text.size()) {
        size_t nl = text.find('\n', start);
        std::string para = text.substr(start, nl == std::string::npos ? std::string::npos : nl - start);
        std::string cur;
        size_t p = 0;
        while (p <= para.size()) {
            size_t sp = para.find(' ', p);
            std::string word = para.substr(p, sp == std::string::npos ? std::string::npos : sp - p);
            std::string trial = cur.empty() ? word : cur + " " + word;
            if (!cur.empty() && LineWidth(trial, size) > boxW) {
                lines.push_back(cur);
                cur = word;
            } else {
                cur = trial;
            }
            if (sp == std::string::npos) break;
            p = sp + 1;
        }
        lines.push_back(cur);
        if (nl == std::string::npos) break;
        start = nl + 1;
    }
    float lineH = lineGap_ * k;
    float total = lineH * lines.size();
    float top = v == 0 ? max.y : v == 1 ? (min.y + max.y + total) * 0.5f : min.y + total;
    for (size_t li = 0; li < lines.size(); ++li) {
        float w = LineWidth(lines[li], size);
        float x = h == 0 ? min.x : h == 1 ? (min.x + max.x - w) * 0.5f : max.x - w;
        float baseline = top - ascent_ * k - lineH * li;
        for (unsigned cp : DecodeUtf8(lines[li])) {
            const Glyph* g = Find(cp);
            if (!g) continue;
            float gx0 = x + g->xoff * k, gy1 = baseline - g->yoff * k;
            float gx1 = gx0 + (g->x1 - g->x0) * k, gy0 = gy1 - (g->y1 - g->y0) * k;
            if (g->x1 > g->x0)
                out.push_back(GlyphQuad{
                    {gx0, gy0}, {gx1, gy1}, {g->x0 / atlasW_, g->y1 / atlasH_}, {g->x1 / atlasW_, g->y0 / atlasH_}});
            x += g->advance * k;
        }
    }
}

}  // namespace tabby::gl

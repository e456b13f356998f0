// FontFace: a TrueType font read into memory (stb_truetype): which characters it can draw,
// its line metrics and the coverage bitmap of one glyph. No GL: the content checker uses it to
// find characters the interface could not draw, the font atlas to rasterize glyphs.
#pragma once
#include <memory>
#include <string>
#include <vector>

namespace tabby {

// The font interface text is drawn with (Debian's fonts-dejavu-core).
inline constexpr const char* kDefaultFontPath = "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf";
// The font behind it for what DejaVu lacks, Japanese above all (Debian's fonts-droid-fallback).
inline constexpr const char* kFallbackFontPath = "/usr/share/fonts/truetype/droid/DroidSansFallbackFull.ttf";

// One glyph's coverage (one byte a pixel, rows top down) with its place relative to the pen
// on the baseline (y down) and how far the pen moves, at the scale it was made for.
struct GlyphBitmap {
    int width = 0, height = 0;
    int xoff = 0, yoff = 0;
    float advance = 0;
    std::vector<unsigned char> coverage;
};

class FontFace {
public:
    FontFace();
    ~FontFace();
    FontFace(const FontFace&) = delete;
    FontFace& operator=(const FontFace&) = delete;

    // Reads a TrueType file; false with `error` when it cannot be read or parsed.
    bool Load(const std::string& path, std::string& error);
    bool loaded() const;
    // Whether the font has a glyph of its own for the code point (spaces count; controls do not).
    bool HasGlyph(unsigned codePoint) const;
    // The scale that makes the font `pixels` tall (ascent to descent).
    float ScaleForPixelHeight(float pixels) const;
    // Ascent and ascent-to-next-baseline distance at `scale`, in pixels.
    void LineMetrics(float scale, float& ascent, float& lineHeight) const;
    // The glyph of `codePoint` at `scale` (the font's own missing-glyph box when it has none).
    void Rasterize(unsigned codePoint, float scale, GlyphBitmap& out) const;

    // The default font, read once per process (null with the reason logged when unreadable).
    static const FontFace* Default();
    // The fallback font, read once per process (null when unreadable).
    static const FontFace* Fallback();

private:
    struct Impl;
    std::unique_ptr<Impl> impl_;
};

}  // namespace tabby
